// Parser of the key script: one item per word, '#' to the end of the line a comment. Each kind
// of item has its own step; a step returns what is wrong, or nothing.
#include "frontends/headless/script.h"

#include <charconv>
#include <limits>

#include "platform/keys.h"

namespace frontends::headless {

namespace {
using Kind = ScriptItem::Kind;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t MaxNameLength = 100;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Skips blanks and comments; false at the end of the text.
    bool NextWord() {
        while (pos_ < text_.size()) {
            if (text_[pos_] == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else if (Blank(text_[pos_])) {
                ++pos_;
            } else {
                return true;
            }
        }
        return false;
    }
    char Peek() const { return text_[pos_]; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Take() {
        mark_ = pos_;
        return text_[pos_++];
    }
    // The word from here to the next blank or comment.
    std::string_view Word() {
        const std::size_t start = pos_;
        mark_ = start;
        while (pos_ < text_.size() && !Blank(text_[pos_]) && text_[pos_] != '#') {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    // The line of the last word or character read: where a fault found in it is. (The reader
    // may have gone past that line's end looking for what follows.)
    int Line() const {
        int line = 1;
        for (std::size_t i = 0; i < mark_ && i < text_.size(); ++i) {
            line += text_[i] == '\n';
        }
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t mark_ = 0;
};

bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength || name.front() == '.') {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// An item whose characters are the pool's from start to its end.
ScriptItem Pooled(Kind kind, std::size_t start, const ScriptItems& items) {
    ScriptItem item;
    item.kind = kind;
    item.value = static_cast<std::uint32_t>(start);
    item.length = static_cast<std::uint32_t>(items.pool.size() - start);
    return item;
}

// text: '"' { character | '\"' | '\\' } '"' on one line; typed character by character.
std::string ParseText(Reader& reader, ScriptItems& items) {
    reader.Take();
    const std::size_t start = items.pool.size();
    for (;;) {
        if (reader.AtEnd()) {
            return "unterminated quoted text";
        }
        char c = reader.Take();
        if (c == '"') {
            break;
        }
        if (c == '\\') {
            if (reader.AtEnd()) {
                return "unterminated quoted text";
            }
            c = reader.Take();
            if (c != '"' && c != '\\' && c != '\n' && c != '\r') {
                return std::string("unknown escape \\") + c;
            }
        }
        if (c == '\n' || c == '\r') {
            return "line end inside quoted text";
        }
        items.pool.push_back(c);
    }
    if (items.pool.size() > start) {
        items.list.push_back(Pooled(Kind::Text, start, items));
    }
    return {};
}

// key: '<' name '>', a name of the platform's key table or Ctrl-Break.
std::string ParseKey(std::string_view word, ScriptItems& items) {
    const std::string_view name = word.substr(1, word.size() - 2);
    ScriptItem item;
    if (name == "Ctrl-Break") {
        item.kind = Kind::Break;
    } else if (const auto key = platform::keys::KeyByName(name)) {
        item.key = *key;
    } else {
        return "unknown key " + std::string(word);
    }
    items.list.push_back(item);
    return {};
}

// wait: 'wait' milliseconds, a whole number from 0 written with digits only.
std::string ParseWait(std::string_view arg, ScriptItems& items) {
    int waitMs = -1;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), waitMs);
    if (error != std::errc() || end != arg.data() + arg.size() || waitMs < 0) {
        return "wait needs milliseconds, not " + std::string(arg);
    }
    ScriptItem item;
    item.kind = Kind::Wait;
    item.value = static_cast<std::uint32_t>(waitMs);
    items.list.push_back(item);
    return {};
}

// screen: 'screen' name, a file name without folders.
std::string ParseScreen(std::string_view arg, ScriptItems& items) {
    if (!SafeName(arg)) {
        return "screen name must be letters, digits, '_', '-' or '.': " + std::string(arg);
    }
    const std::size_t start = items.pool.size();
    items.pool += arg;
    items.list.push_back(Pooled(Kind::Screen, start, items));
    return {};
}

// The record item before the one being read, if there was one: record items alternate.
struct RecordState {
    bool seen = false;
    bool on = false;
};

// record: 'record' ('on' | 'off'), the other of the record item before it.
std::string ParseRecord(std::string_view arg, RecordState& state, ScriptItems& items) {
    if (arg != "on" && arg != "off") {
        return "record needs on or off, not " + std::string(arg);
    }
    const bool on = arg == "on";
    if (state.seen && state.on == on) {
        return on ? "record on while already recording" : "record off while not recording";
    }
    state = {true, on};
    ScriptItem item;
    item.kind = Kind::Record;
    item.value = on ? 1 : 0;
    items.list.push_back(item);
    return {};
}

std::string ParseItem(Reader& reader, RecordState& record, ScriptItems& items) {
    if (reader.Peek() == '"') {
        return ParseText(reader, items);
    }
    const std::string_view word = reader.Word();
    if (word.size() > 2 && word.front() == '<' && word.back() == '>') {
        return ParseKey(word, items);
    }
    if (word != "wait" && word != "screen" && word != "record") {
        return "unknown item " + std::string(word);
    }
    if (!reader.NextWord()) {
        return std::string(word) + " needs an argument";
    }
    const std::string_view arg = reader.Word();
    if (word == "record") {
        return ParseRecord(arg, record, items);
    }
    return word == "wait" ? ParseWait(arg, items) : ParseScreen(arg, items);
}
} // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript result;
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        result.error = "line 1: script longer than 4 GiB";
        return result;
    }
    Reader reader(text);
    RecordState record;
    while (reader.NextWord()) {
        const std::string error = ParseItem(reader, record, result.items);
        if (!error.empty()) {
            result.items = {};
            result.error = "line " + std::to_string(reader.Line()) + ": " + error;
            break;
        }
    }
    return result;
}

bool RecordsFromStart(const ScriptItems& items) {
    for (const ScriptItem& item : items.list) {
        if (item.kind == Kind::Record) {
            return item.value == 0;
        }
    }
    return true;
}

} // namespace frontends::headless
