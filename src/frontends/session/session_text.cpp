// Writing a session as a key script, one item to a line.
#include <cstdio>

#include "frontends/session/session.h"
#include "platform/keys.h"

namespace frontends::session {

namespace {
constexpr std::int32_t DayHundredths = 24 * 360000;
constexpr int LastCtrlLetter = 26;
} // namespace

std::string KeyText(const platform::KeyStroke& key) {
    for (const platform::keys::NamedKey& named : platform::keys::NamedKeys) {
        if (named.key.code == key.code && named.key.scan == key.scan) {
            return "<" + std::string(named.name) + ">";
        }
    }
    if (key.code == 0) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (platform::keys::AltScan(letter) == key.scan) {
                return std::string("<Alt-") + letter + ">";
            }
        }
        return "<Scan-" + std::to_string(key.scan) + ">";
    }
    if (key.code <= LastCtrlLetter) {
        return std::string("<Ctrl-") + static_cast<char>('A' + key.code - 1) + ">";
    }
    if (key.code == '"' || key.code == '\\') {
        return std::string("\"\\") + static_cast<char>(key.code) + "\"";
    }
    if (key.code > ' ' && key.code < 127) {
        return std::string("\"") + static_cast<char>(key.code) + "\"";
    }
    return "<Code-" + std::to_string(key.code) + ">";
}

std::string DayTimeText(std::int32_t hundredths) {
    const int h = ((hundredths % DayHundredths) + DayHundredths) % DayHundredths;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", h / 360000, h / 6000 % 60, h / 100 % 60,
                  h % 100);
    return text;
}

std::string SessionText(const Session& session) {
    std::string text = "# calvantor session: calvantor --headless FILE replays it, calvantor "
                       "--play FILE plays it\n";
    text += "start " + DayTimeText(session.startHundredths) + "\n";
    if (session.seed >= 0) {
        text += "seed " + std::to_string(session.seed) + "\n";
    }
    for (const Event& event : session.events) {
        text += "at " + std::to_string(event.wait) + " " + std::to_string(event.ms);
        if (event.kind == Event::Kind::Key) {
            text += " " + KeyText(event.key);
        } else if (event.kind == Event::Kind::Break) {
            text += " <Ctrl-Break>";
        }
        text += '\n';
    }
    return text;
}

} // namespace frontends::session
