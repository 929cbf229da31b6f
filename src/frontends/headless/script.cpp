// Parser of the key script: one item per word, '#' to the end of the line a comment.
#include "frontends/headless/script.h"

#include <charconv>
#include <cstring>

namespace frontends::headless {

namespace {
using platform::KeyStroke;

KeyStroke Plain(int code) { return KeyStroke{static_cast<std::uint8_t>(code), 0}; }
KeyStroke Extended(int scan) { return KeyStroke{0, static_cast<std::uint8_t>(scan)}; }

// Scan codes of the letter keys, by row of the keyboard.
int AltScan(char letter) {
    static const char* const rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const int firstScan[] = {16, 30, 44};
    for (int r = 0; r < 3; ++r) {
        if (const char* at = std::strchr(rows[r], letter)) {
            return firstScan[r] + static_cast<int>(at - rows[r]);
        }
    }
    return -1;
}

bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Skips blanks and comments; false at the end of the text.
    bool NextWord() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++pos_;
            } else {
                return true;
            }
        }
        return false;
    }
    char Peek() const { return text_[pos_]; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Take() { return text_[pos_++]; }
    std::string_view Word() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '\t' &&
               text_[pos_] != '\r' && text_[pos_] != '\n' && text_[pos_] != '#') {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    int Line() const {
        int line = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            line += text_[i] == '\n';
        }
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};
} // namespace

std::optional<KeyStroke> KeyByName(std::string_view name) {
    struct Named {
        const char* name;
        KeyStroke key;
    };
    static const Named named[] = {
        {"Enter", Plain(13)},   {"Esc", Plain(27)},      {"Backspace", Plain(8)},
        {"Tab", Plain(9)},      {"Space", Plain(32)},    {"Up", Extended(72)},
        {"Down", Extended(80)}, {"Left", Extended(75)},  {"Right", Extended(77)},
        {"Home", Extended(71)}, {"End", Extended(79)},   {"PgUp", Extended(73)},
        {"PgDn", Extended(81)}, {"Ins", Extended(82)},   {"Del", Extended(83)},
    };
    for (const Named& entry : named) {
        if (name == entry.name) {
            return entry.key;
        }
    }
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (error == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 10) {
            return Extended(58 + n);
        }
    }
    if (name.size() == 5 && name[4] >= 'A' && name[4] <= 'Z') {
        if (name.substr(0, 4) == "Alt-") {
            return Extended(AltScan(name[4]));
        }
    }
    if (name.size() == 6 && name[5] >= 'A' && name[5] <= 'Z' && name.substr(0, 5) == "Ctrl-") {
        return Plain(name[5] - 'A' + 1);
    }
    return std::nullopt;
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    Reader reader(text);
    auto fail = [&](const std::string& what) {
        result.items.clear();
        result.error = "line " + std::to_string(reader.Line()) + ": " + what;
        return result;
    };
    while (reader.NextWord()) {
        if (reader.Peek() == '"') {
            reader.Take();
            bool closed = false;
            while (!reader.AtEnd()) {
                char c = reader.Take();
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (reader.AtEnd()) {
                        break;
                    }
                    c = reader.Take();
                    if (c != '"' && c != '\\') {
                        return fail(std::string("unknown escape \\") + c);
                    }
                }
                if (c == '\n' || c == '\r') {
                    return fail("line end inside quoted text");
                }
                ScriptItem item;
                item.key = Plain(static_cast<unsigned char>(c));
                result.items.push_back(item);
            }
            if (!closed) {
                return fail("unterminated quoted text");
            }
            continue;
        }
        const std::string_view word = reader.Word();
        if (word.size() > 2 && word.front() == '<' && word.back() == '>') {
            const std::string_view name = word.substr(1, word.size() - 2);
            ScriptItem item;
            if (name == "Ctrl-Break") {
                item.kind = ScriptItem::Kind::Break;
            } else if (auto key = KeyByName(name)) {
                item.key = *key;
            } else {
                return fail("unknown key " + std::string(word));
            }
            result.items.push_back(item);
        } else if (word == "wait" || word == "screen") {
            if (!reader.NextWord()) {
                return fail(std::string(word) + " needs an argument");
            }
            const std::string_view arg = reader.Word();
            ScriptItem item;
            if (word == "wait") {
                item.kind = ScriptItem::Kind::Wait;
                const auto [end, error] =
                    std::from_chars(arg.data(), arg.data() + arg.size(), item.waitMs);
                if (error != std::errc() || end != arg.data() + arg.size() || item.waitMs < 0) {
                    return fail("wait needs milliseconds, not " + std::string(arg));
                }
            } else {
                item.kind = ScriptItem::Kind::Screen;
                if (!SafeName(arg)) {
                    return fail("screen name must be letters, digits, '_', '-' or '.': " +
                                std::string(arg));
                }
                item.name = arg;
            }
            result.items.push_back(item);
        } else {
            return fail("unknown item " + std::string(word));
        }
    }
    return result;
}

} // namespace frontends::headless
