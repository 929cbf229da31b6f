// libFuzzer target: any byte string as a key script of the headless host. A script is either
// refused with "line N: what" and no items, or its items are whole (texts and names inside the
// pool, names of screens safe as file names), and written out again as a script they parse
// back to the same items. The sanitizers catch any crash or undefined behaviour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "frontends/session/script.h"
#include "frontends/session/session.h"
#include "platform/keys.h"

namespace {
namespace session = frontends::session;
using Kind = session::ScriptItem::Kind;

// std::abort ends the process whether or not NDEBUG is defined, which assert would not do, so a
// failed check is reported as a crash of the input.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Packs a key into one int, to serve as map key and for comparison: code 1 with scan 0 gives 256.
// Distinct keys stay distinct as long as scan fits in the low eight bits.
int Code(const platform::KeyStroke& key) { return key.code << 8 | key.scan; }

// A name for every key a script can name: the table's names, Alt-A.. and Ctrl-A..
const std::map<int, std::string>& KeyNames() {
    // Built on the first call and kept for all later inputs, so the table is not rebuilt for each
    // run.
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> found;
        for (const auto& named : platform::keys::NamedKeys) {
            // emplace leaves an existing entry alone: of several names for one key the first in
            // the table wins, also over the Alt- and Ctrl- names added below.
            found.emplace(Code(named.key), std::string(named.name));
        }
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            for (const std::string prefix : {"Alt-", "Ctrl-"}) {
                const std::string name = prefix + letter;
                // KeyByName must have an answer for each of these 52 names, as its result is
                // dereferenced at once.
                found.emplace(Code(*platform::keys::KeyByName(name)), name);
            }
        }
        return found;
    }();
    return names;
}

// The items written as a script.
std::string Written(const session::ScriptItems& items) {
    std::string text;
    // Noon is left out, so the round trip relies on a script without a start line parsing to
    // NoonHundredths.
    if (items.startHundredths != session::NoonHundredths) {
        text += "start " + session::DayTimeText(items.startHundredths) + "\n";
    }
    // A negative seed stands for no seed line; 0 is a seed like any other and is written.
    if (items.seed >= 0) {
        text += "seed " + std::to_string(items.seed) + "\n";
    }
    for (const session::ScriptItem& item : items.list) {
        switch (item.kind) {
        case Kind::Key: {
            // By name where the key has one, else by number (never as a typed text).
            const auto name = KeyNames().find(Code(item.key));
            // A nameless key with a non-zero code is written without its scan, yet SameItems
            // compares both, so the parser has to restore the same scan from the code alone.
            text += name != KeyNames().end() ? "<" + name->second + ">"
                    : item.key.code != 0     ? "<Code-" + std::to_string(item.key.code) + ">"
                                             : "<Scan-" + std::to_string(item.key.scan) + ">";
            break;
        }
        case Kind::Text:
            text += '"';
            for (char c : items.Characters(item)) {
                // A bare quote would end the text early and a bare backslash would swallow the
                // next character, so a"b is written as "a\"b".
                if (c == '"' || c == '\\') {
                    text += '\\';
                }
                text += c;
            }
            text += '"';
            break;
        case Kind::Break:
            text += "<Ctrl-Break>";
            break;
        case Kind::Wait:
            text += "wait " + std::to_string(item.value);
            break;
        case Kind::Screen:
            text += "screen " + std::string(items.Characters(item));
            break;
        case Kind::Record:
            text += item.value != 0 ? "record on" : "record off";
            break;
        case Kind::At:
            // For At the value is an index into moments. It is checked here, before its use,
            // because the loop over the parsed items does not look at this kind.
            Check(item.value < items.moments.size());
            text += "at " + std::to_string(items.moments[item.value].wait) + " " +
                    std::to_string(items.moments[item.value].ms);
            break;
        case Kind::Back:
            text += "back";
            break;
        case Kind::Forward:
            text += "forward";
            break;
        }
        text += '\n';
    }
    return text;
}

// Compares what the items mean, not how they are stored. The moments must match index by index
// first; after that, equal values of two At items also mean equal moments.
bool SameItems(const session::ScriptItems& a, const session::ScriptItems& b) {
    if (a.list.size() != b.list.size() || a.startHundredths != b.startHundredths ||
        a.seed != b.seed || a.moments.size() != b.moments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.moments.size(); ++i) {
        if (a.moments[i].wait != b.moments[i].wait || a.moments[i].ms != b.moments[i].ms) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.list.size(); ++i) {
        const session::ScriptItem& x = a.list[i];
        const session::ScriptItem& y = b.list[i];
        // The value of these kinds is an offset into the script's own pool, so the characters are
        // compared instead of the offsets.
        const bool pooled = x.kind == Kind::Text || x.kind == Kind::Screen;
        if (x.kind != y.kind || (x.kind == Kind::Key && Code(x.key) != Code(y.key)) ||
            ((x.kind == Kind::Wait || x.kind == Kind::Record || x.kind == Kind::At) &&
             x.value != y.value) ||
            (pooled && a.Characters(x) != b.Characters(y))) {
            return false;
        }
    }
    return true;
}

// The explicit ranges admit ASCII only, whatever the locale, and no path separator. Refusing a
// leading dot also rules out "." and "..".
bool SafeName(std::string_view name) {
    return !name.empty() && name.size() <= 100 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.';
           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const session::ParsedScript parsed = session::ParseScript(text);
    if (!parsed.error.empty()) {
        Check(parsed.items.list.empty());
        Check(parsed.error.rfind("line ", 0) == 0);
        // Reads the number after the five characters of "line ". Without digits there strtol gives
        // 0, which the next check refuses.
        const long line = std::strtol(parsed.error.c_str() + 5, nullptr, 10);
        // One newline makes at most two lines, so "a\nb" allows 1 and 2, and an empty input still
        // allows 1.
        Check(line >= 1 &&
              line <= static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1);
        return 0;
    }
    for (const session::ScriptItem& item : parsed.items.list) {
        if (item.kind == Kind::Text || item.kind == Kind::Screen) {
            // The offset is widened before the addition, so the sum is not formed in a narrower
            // type where it could wrap and pass. This must come before Characters reads the pool.
            Check(std::size_t{item.value} + item.length <= parsed.items.pool.size());
        }
        if (item.kind == Kind::Text) {
            Check(item.length > 0);
        }
        if (item.kind == Kind::Screen) {
            Check(SafeName(parsed.items.Characters(item)));
        }
        if (item.kind == Kind::Wait) {
            Check(item.value <= 2147483647u);
        }
    }
    // The written text may differ from the input, so the items are compared and not the texts.
    const session::ParsedScript again = session::ParseScript(Written(parsed.items));
    Check(again.error.empty());
    Check(SameItems(parsed.items, again.items));
    return 0;
}
