// Parser of the key script: one item per word, '#' to the end of the line a comment. Each kind
// of item has its own step; a step returns what is wrong, or nothing.
#include "frontends/session/script.h"

#include <charconv>
#include <limits>
#include <optional>

#include "platform/keys.h"

namespace frontends::session {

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

// <Code-N> (1..255) or <Scan-N> (an extended key, 1..255): a key without a name of its own.
std::optional<platform::KeyStroke> NumberedKey(std::string_view name) {
    const bool code = name.substr(0, 5) == "Code-";
    if (!code && name.substr(0, 5) != "Scan-") {
        return std::nullopt;
    }
    unsigned value = 0;
    const std::string_view digits = name.substr(5);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits.front() == '0' || error != std::errc() ||
        end != digits.data() + digits.size() || value < 1 || value > 255) {
        return std::nullopt;
    }
    const auto byte = static_cast<std::uint8_t>(value);
    return code ? platform::KeyStroke{byte, 0} : platform::KeyStroke{0, byte};
}

// key: '<' name '>', a name of the platform's key table, Ctrl-Break, Code-N or Scan-N.
std::string ParseKey(std::string_view word, ScriptItems& items) {
    const std::string_view name = word.substr(1, word.size() - 2);
    ScriptItem item;
    if (name == "Ctrl-Break") {
        item.kind = Kind::Break;
    } else if (const auto key = platform::keys::KeyByName(name)) {
        item.key = *key;
    } else if (const auto numbered = NumberedKey(name)) {
        item.key = *numbered;
    } else {
        return "unknown key " + std::string(word);
    }
    items.list.push_back(item);
    return {};
}

// A whole number from 0 to high written with digits only.
template <typename T> bool Whole(std::string_view text, T high, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && text.front() != '-' && text.front() != '+' && error == std::errc() &&
           end == text.data() + text.size() && value <= high;
}

// wait: 'wait' milliseconds, a whole number from 0 written with digits only.
std::string ParseWait(std::string_view arg, ScriptItems& items) {
    int waitMs = -1;
    if (!Whole(arg, std::numeric_limits<int>::max(), waitMs)) {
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

// What the items read so far leave for the next: record items alternate, at items go forward,
// and start and seed come before any other item.
struct ParseState {
    bool recordSeen = false;
    bool recording = false;
    bool started = false; // an item other than start and seed was read
    bool startSeen = false;
    bool seedSeen = false;
};

// record: 'record' ('on' | 'off'), the other of the record item before it.
std::string ParseRecord(std::string_view arg, ParseState& state, ScriptItems& items) {
    if (arg != "on" && arg != "off") {
        return "record needs on or off, not " + std::string(arg);
    }
    const bool on = arg == "on";
    if (state.recordSeen && state.recording == on) {
        return on ? "record on while already recording" : "record off while not recording";
    }
    state.recordSeen = true;
    state.recording = on;
    ScriptItem item;
    item.kind = Kind::Record;
    item.value = on ? 1 : 0;
    items.list.push_back(item);
    return {};
}

// Program times and wait numbers are kept far below what their types hold, so that sums of them
// cannot overflow.
constexpr std::uint64_t MaxWait = std::uint64_t{1} << 62;
constexpr std::int64_t MaxMs = std::int64_t{1} << 52;

// at: 'at' wait ms, each a whole number, the wait after the last at's and the time not before it.
std::string ParseAt(std::string_view waitArg, std::string_view msArg, ScriptItems& items) {
    Moment moment;
    if (!Whole(waitArg, MaxWait, moment.wait) || moment.wait == 0) {
        return "at needs the number of a wait from 1, not " + std::string(waitArg);
    }
    if (!Whole(msArg, MaxMs, moment.ms)) {
        return "at needs a program time in milliseconds, not " + std::string(msArg);
    }
    if (!items.moments.empty() && moment.wait <= items.moments.back().wait) {
        return "at " + std::string(waitArg) + " does not come after the wait of the at before it";
    }
    if (!items.moments.empty() && moment.ms < items.moments.back().ms) {
        return "at " + std::string(waitArg) + " " + std::string(msArg) +
               " goes back in time from the at before it";
    }
    ScriptItem item;
    item.kind = Kind::At;
    item.value = static_cast<std::uint32_t>(items.moments.size());
    items.moments.push_back(moment);
    items.list.push_back(item);
    return {};
}

// HH:MM:SS.hh, two digits each, a time of day.
bool ParseDayTime(std::string_view text, std::int32_t& hundredths) {
    if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') {
        return false;
    }
    int parts[4] = {};
    for (int i = 0; i < 4; ++i) {
        const char high = text[i * 3];
        const char low = text[i * 3 + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9') {
            return false;
        }
        parts[i] = (high - '0') * 10 + (low - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
        return false;
    }
    hundredths = ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 100 + parts[3];
    return true;
}

// start: 'start' HH:MM:SS.hh; seed: 'seed' N (0 to 4294967295); once each, before other items.
std::string ParseHeader(std::string_view word, std::string_view arg, ParseState& state,
                        ScriptItems& items) {
    const bool start = word == "start";
    if (state.started) {
        return std::string(word) + " must come before the other items";
    }
    if (start ? state.startSeen : state.seedSeen) {
        return "a second " + std::string(word) + " item";
    }
    if (start) {
        state.startSeen = true;
        return ParseDayTime(arg, items.startHundredths)
                   ? ""
                   : "start needs a time of day HH:MM:SS.hh, not " + std::string(arg);
    }
    state.seedSeen = true;
    if (!Whole(arg, std::int64_t{0xFFFFFFFF}, items.seed)) {
        items.seed = -1;
        return "seed needs a whole number from 0 to 4294967295, not " + std::string(arg);
    }
    return {};
}

std::string ParseWord(std::string_view word, Reader& reader, ParseState& state,
                      ScriptItems& items) {
    if (word == "back" || word == "forward") {
        ScriptItem item;
        item.kind = word == "back" ? Kind::Back : Kind::Forward;
        items.list.push_back(item);
        return {};
    }
    const bool known = word == "wait" || word == "screen" || word == "record" || word == "at" ||
                       word == "start" || word == "seed";
    if (!known) {
        return "unknown item " + std::string(word);
    }
    if (!reader.NextWord()) {
        return std::string(word) + " needs " + (word == "at" ? "two arguments" : "an argument");
    }
    const std::string_view arg = reader.Word();
    if (word == "start" || word == "seed") {
        return ParseHeader(word, arg, state, items);
    }
    if (word == "at") {
        if (!reader.NextWord()) {
            return "at needs two arguments: at WAIT MS";
        }
        return ParseAt(arg, reader.Word(), items);
    }
    if (word == "record") {
        return ParseRecord(arg, state, items);
    }
    return word == "wait" ? ParseWait(arg, items) : ParseScreen(arg, items);
}

std::string ParseItem(Reader& reader, ParseState& state, ScriptItems& items) {
    const std::size_t before = items.list.size();
    std::string error;
    if (reader.Peek() == '"') {
        error = ParseText(reader, items);
    } else {
        const std::string_view word = reader.Word();
        if (word.size() > 2 && word.front() == '<' && word.back() == '>') {
            error = ParseKey(word, items);
        } else {
            error = ParseWord(word, reader, state, items);
        }
    }
    state.started = state.started || items.list.size() > before;
    return error;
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
    ParseState state;
    while (reader.NextWord()) {
        const std::string error = ParseItem(reader, state, result.items);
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

} // namespace frontends::session
