// The lines keep what they have told (the text screen's cells, the graphics text lines) and give
// the difference at each change. The seen texts are worked out only when the text items or the
// pixels that show them changed, which most animation frames leave alone.
#include "frontends/capture/transcript_lines.h"

#include <algorithm>
#include <utility>

#include "frontends/capture/dump.h"
#include "platform/seen_text.h"

namespace frontends::capture {

namespace {
using platform::TextCell;
using Row = std::array<TextCell, platform::TextCols>;

int Background(const TextCell& cell) { return (cell.attr >> 4) & 7; }
bool Blank(const TextCell& cell) { return cell.ch == ' ' || cell.ch == 0 || cell.ch == 255; }

bool SameCells(const Row& a, const Row& b) {
    for (int col = 0; col < platform::TextCols; ++col) {
        if (a[col].ch != b[col].ch || a[col].attr != b[col].attr) {
            return false;
        }
    }
    return true;
}

std::string TextOf(const Row& row, int from, int to) {
    std::string cp437;
    for (int col = from; col < to; ++col) {
        cp437 += static_cast<char>(row[col].ch);
    }
    return Cp437ToUtf8(cp437);
}

// The background most cells of the screen have.
int UsualBackground(const platform::Display& display) {
    int counts[8] = {};
    for (const Row& row : display.text) {
        for (const TextCell& cell : row) {
            ++counts[Background(cell)];
        }
    }
    return static_cast<int>(std::max_element(counts, counts + 8) - counts);
}

// The row's text without its trailing blanks, then each run of cells whose background differs
// from the screen's usual one (its blanks at either end left out): a menu's bar, a field.
std::string RowLine(int rowNumber, const Row& row, int usual) {
    int end = platform::TextCols;
    while (end > 0 && Blank(row[end - 1])) {
        --end;
    }
    std::string line = "row " + std::to_string(rowNumber) + " " + Quoted(TextOf(row, 0, end));
    for (int col = 0; col < platform::TextCols;) {
        if (Background(row[col]) == usual) {
            ++col;
            continue;
        }
        int to = col;
        while (to < platform::TextCols && Background(row[to]) != usual) {
            ++to;
        }
        int from = col;
        col = to;
        while (from < to && Blank(row[from])) {
            ++from;
        }
        while (to > from && Blank(row[to - 1])) {
            --to;
        }
        if (from < to) {
            line += " highlight " + Quoted(TextOf(row, from, to));
        }
    }
    return line;
}
} // namespace

struct TranscriptLines::Seen {
    // The text screen's cells and the line of each row as last told.
    std::array<Row, platform::TextRows> text{};
    std::array<std::string, platform::TextRows> rows;
    int usualBackground = 0;
    // The inputs of the seen texts when they were last worked out: which item each pixel shows
    // and which items the table holds.
    std::array<std::array<std::uint16_t, platform::GraphWidth>, platform::GraphHeight> ink{};
    std::array<std::uint32_t, platform::MaxTextItems> orders{};
    std::array<bool, platform::MaxTextItems> visible{};
    std::vector<std::string> items; // the graphics text lines told, in the dump's order
    std::vector<std::string> nextItems;
};

TranscriptLines::TranscriptLines() : seen_(std::make_unique<Seen>()) {}

TranscriptLines::~TranscriptLines() = default;

void TranscriptLines::AddLine(const char* mark, const std::string& line) {
    out_ += prefix_;
    out_ += mark;
    out_ += line;
    out_ += '\n';
}

void TranscriptLines::ShowRows(const platform::Display& display, bool fresh) {
    const int usual = UsualBackground(display);
    const bool recheck = fresh || usual != seen_->usualBackground;
    seen_->usualBackground = usual;
    for (int row = 0; row < platform::TextRows; ++row) {
        Row& cells = seen_->text[row];
        std::string& told = seen_->rows[row];
        const Row& now = display.text[row];
        if (fresh) {
            told = "row " + std::to_string(row + 1) + " \"\""; // as if from a blank screen
        } else if (!recheck && SameCells(cells, now)) {
            continue;
        }
        cells = now;
        std::string line = RowLine(row + 1, now, usual);
        if (line != told) {
            AddLine("", line);
            told = std::move(line);
        }
    }
}

void TranscriptLines::ShowItems(const platform::Display& display, bool fresh) {
    Seen& seen = *seen_;
    bool same = !fresh && seen.ink == display.ink;
    for (int slot = 0; slot < platform::MaxTextItems && same; ++slot) {
        same = seen.orders[slot] == display.items[slot].order &&
               seen.visible[slot] == display.items[slot].visible;
    }
    if (same) {
        return;
    }
    seen.ink = display.ink;
    for (int slot = 0; slot < platform::MaxTextItems; ++slot) {
        seen.orders[slot] = display.items[slot].order;
        seen.visible[slot] = display.items[slot].visible;
    }
    if (fresh) {
        seen.items.clear();
    }
    seen.nextItems.clear();
    for (const platform::SeenText& item : OrderedSeenTexts(display)) {
        seen.nextItems.push_back(ItemLine(item));
    }
    // Lines in one list and not in the other, each as often as it is missing.
    const auto missing = [](const std::vector<std::string>& from,
                            const std::vector<std::string>& in, std::size_t at) {
        const auto count = std::count(from.begin(), from.begin() + at + 1, from[at]);
        return count > std::count(in.begin(), in.end(), from[at]);
    };
    for (std::size_t i = 0; i < seen.items.size(); ++i) {
        if (missing(seen.items, seen.nextItems, i)) {
            AddLine("- ", seen.items[i]);
        }
    }
    for (std::size_t i = 0; i < seen.nextItems.size(); ++i) {
        if (missing(seen.nextItems, seen.items, i)) {
            AddLine("+ ", seen.nextItems[i]);
        }
    }
    std::swap(seen.items, seen.nextItems);
}

const std::string& TranscriptLines::Show(const platform::Display& display, std::int64_t ms) {
    out_.clear();
    prefix_ = std::to_string(ms) + " ";
    const bool fresh = !started_ || display.mode != mode_;
    if (fresh) {
        AddLine("mode ", display.mode == platform::Mode::Text ? "text" : "graphics");
        started_ = true;
        mode_ = display.mode;
    }
    if (display.mode == platform::Mode::Text) {
        ShowRows(display, fresh);
    } else {
        ShowItems(display, fresh);
    }
    return out_;
}

} // namespace frontends::capture
