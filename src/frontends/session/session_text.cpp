// Writing a session as a key script, one item to a line.
#include <cstdio>
#include <string_view>

#include "frontends/session/session.h"
#include "platform/keys.h"

namespace frontends::session {

namespace {
// One hour is 360000 hundredths, so a day is 8640000; twice that still fits an int, which the wrap
// in DayTimeText needs.
constexpr std::int32_t DayHundredths = 24 * 360000;
constexpr int LastCtrlLetter = 26;
} // namespace

std::string KeyText(const platform::KeyStroke& key) {
    // Appended piece by piece: GCC 12 at -O3 warns of "<" + std::string (a false overlap).
    const auto bracketed = [](std::string_view name) {
        std::string text(1, '<');
        text.append(name);
        text += '>';
        return text;
    };
    // The table goes first, so a code from 1 to 26 that has a name there gets it rather than a
    // Ctrl letter.
    for (const platform::keys::NamedKey& named : platform::keys::NamedKeys) {
        if (named.key.code == key.code && named.key.scan == key.scan) {
            return bracketed(named.name);
        }
    }
    // Must come before the Ctrl test: code 0 would pass it and give '@', the character before 'A'.
    if (key.code == 0) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (platform::keys::AltScan(letter) == key.scan) {
                return bracketed(std::string("Alt-") + letter);
            }
        }
        return bracketed("Scan-" + std::to_string(key.scan));
    }
    // Code 1 gives Ctrl-A, 8 gives Ctrl-H, 26 gives Ctrl-Z.
    if (key.code <= LastCtrlLetter) {
        return bracketed(std::string("Ctrl-") + static_cast<char>('A' + key.code - 1));
    }
    const char c = static_cast<char>(key.code);
    if (c == '"' || c == '\\') {
        return std::string{'"', '\\', c, '"'};
    }
    // A space without a table name falls through and becomes <Code-32>, as do codes from 127 up.
    if (key.code > ' ' && key.code < 127) {
        return std::string{'"', c, '"'};
    }
    return bracketed("Code-" + std::to_string(key.code));
}

std::string DayTimeText(std::int32_t hundredths) {
    // The second remainder brings negative input into the day: -1 becomes 8639999, written
    // 23:59:59.99.
    const int h = ((hundredths % DayHundredths) + DayHundredths) % DayHundredths;
    char text[16];
    // For example, 4531234 gives 12:35:12.34.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", h / 360000, h / 6000 % 60, h / 100 % 60,
                  h % 100);
    return text;
}

std::string SessionText(const Session& session) {
    // Appended piece by piece, as KeyText's texts are.
    std::string text = "# calvantor session: calvantor --headless FILE replays it, calvantor "
                       "--play FILE plays it\nstart ";
    text += DayTimeText(session.startHundredths);
    text += '\n';
    if (session.seed >= 0) {
        text += "seed ";
        text += std::to_string(session.seed);
        text += '\n';
    }
    for (const Event& event : session.events) {
        text += "at ";
        text += std::to_string(event.wait);
        text += ' ';
        text += std::to_string(event.ms);
        // A Time event ends after its ms; key 'a' at wait 7 and 1200 ms gives: at 7 1200 "a".
        if (event.kind == Event::Kind::Key) {
            text += ' ';
            text += KeyText(event.key);
        } else if (event.kind == Event::Kind::Break) {
            text += " <Ctrl-Break>";
        }
        text += '\n';
    }
    return text;
}

} // namespace frontends::session
