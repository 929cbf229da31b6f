// The texts the dumps list against the picture: an item partly erased by clears, fills or BIOS
// text is listed with exactly the characters that still show, wherever they stand.
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/capture/dump.h"
#include "graph_fixture.h"
#include "platform/console.h"
#include "platform/fonts/fonts.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;
using platform::TextFont;

constexpr int Ink = 14;
constexpr int Ground = 6;

struct FontCase {
    const char* name;
    TextFont font;
    int size;
    int cellWidth, cellHeight;
};

const FontCase Fonts[] = {
    {"default", TextFont::Default, 1, 8, 8},
    {"default at size 2", TextFont::Default, 2, 16, 16},
    {"bios", TextFont::Bios, 1, 8, 16},
};

bool Blank(TextFont font, unsigned char ch) {
    for (int row = 0; row < (font == TextFont::Bios ? 16 : 8); ++row) {
        if ((font == TextFont::Bios ? platform::fonts::Glyph8x16[ch][row]
                                    : platform::fonts::Glyph8x8[ch][row]) != 0) {
            return false;
        }
    }
    return true;
}

class SeenTextTest : public GraphTest {
protected:
    // Writes text with its first cell at (x, y): BIOS text through the console, on the grid.
    void Write(const FontCase& f, int x, int y, const std::string& text) {
        if (f.font == TextFont::Bios) {
            platform::console::SetTextBackground(0);
            platform::console::SetTextColour(Ink);
            platform::console::MoveCursor(x / 8 + 1, y / 16 + 1);
            platform::console::Write(text);
        } else {
            g::SetColour(Ink);
            g::SetTextFont(f.font, f.size);
            g::DrawText(x, y, text);
        }
    }

    // Whether the cell of character i still shows a pixel in the text's colour.
    bool Shows(const FontCase& f, int x, int y, int i) const {
        return Count(Ink, x + i * f.cellWidth, y, x + (i + 1) * f.cellWidth - 1,
                     y + f.cellHeight - 1) > 0;
    }

    // Characters 0..n-1 of the text at (x, y) as the listing gives them: '\0' where it lists
    // none, and whether every listed piece stands where its characters are.
    std::string Listed(const FontCase& f, int x, int y, int n, bool& placed) const {
        std::string listed(n, '\0');
        placed = true;
        for (const platform::SeenText& seen : platform::SeenTexts(pc.Display())) {
            const int first = (seen.x - x) / f.cellWidth;
            placed = placed && seen.y == y && (seen.x - x) % f.cellWidth == 0 && first >= 0 &&
                     first + static_cast<int>(seen.text.size()) <= n;
            for (std::size_t k = 0; placed && k < seen.text.size(); ++k) {
                listed[first + k] = seen.text[k];
            }
        }
        return listed;
    }
};

TEST_F(SeenTextTest, ListsExactlyTheCharactersThePictureStillShows) {
    const std::string text = "Increase Speed +";
    const int n = static_cast<int>(text.size());
    std::uint32_t random = 12345;
    auto next = [&random](int below) {
        random = random * 1103515245u + 12345u;
        return static_cast<int>((random >> 16) % static_cast<std::uint32_t>(below));
    };
    for (const FontCase& f : Fonts) {
        int partlyErased = 0; // rounds that leave some characters and erase others
        const int x = 64;
        const int y = 160;
        for (int round = 0; round < 100; ++round) {
            g::SetViewport(0, 0, 639, 479, false);
            g::SetFill(platform::FillPattern::Solid, Ground);
            g::SetColour(Ground);
            g::FillBar(0, 0, 639, 479);
            Write(f, x, y, text);
            g::SetColour(Ground); // the bars' outlines must not look like text
            // One to three erasures over the text: clears to 0, solid bars, BIOS blanks.
            for (int k = 1 + next(3); k > 0; --k) {
                const int left = x - 8 + next(n * f.cellWidth + 8);
                const int top = y - 4 + next(f.cellHeight + 4);
                const int right = left + next(3 * f.cellWidth);
                const int bottom = top + next(f.cellHeight);
                const int how = next(3);
                if (how == 0) {
                    g::SetViewport(left, top, right, bottom, true);
                    g::ClearViewport();
                    g::SetViewport(0, 0, 639, 479, false);
                } else if (how == 1) {
                    g::FillBar(left, top, right, bottom);
                } else {
                    platform::console::MoveCursor(left / 8 + 1, top / 16 + 1);
                    platform::console::Write(std::string(1 + (right - left) / 8, ' '));
                }
            }
            bool placed = false;
            const std::string listed = Listed(f, x, y, n, placed);
            EXPECT_TRUE(placed) << f.name << ", round " << round;
            bool anyErased = false;
            for (int i = 0; i < n; ++i) {
                const auto ch = static_cast<unsigned char>(text[i]);
                if (Blank(f.font, ch)) {
                    continue;
                }
                anyErased = anyErased || !Shows(f, x, y, i);
                EXPECT_EQ(listed[i] == text[i], Shows(f, x, y, i))
                    << f.name << ", round " << round << ", character " << i;
            }
            if (!anyErased) {
                EXPECT_EQ(listed, text) << f.name << ", round " << round;
            }
            partlyErased += anyErased && listed != std::string(n, '\0') ? 1 : 0;
        }
        EXPECT_GT(partlyErased, 20) << f.name << ": the erasures must cut into the text";
    }
}

TEST_F(SeenTextTest, TheDumpListsWhatIsLeftOfAPartlyErasedItem) {
    g::SetColour(5);
    g::DrawText(448, 380, "Increase Speed +");
    g::DrawText(448, 399, "Decrease Speed -");
    // A strip cleared from "Speed" on, and the BIOS row below the first line written over.
    g::SetViewport(512, 379, 639, 398, true);
    g::ClearViewport();
    g::SetViewport(0, 0, 639, 479, false);
    platform::console::SetTextColour(7);
    platform::console::MoveCursor(1, 25);
    platform::console::Write(std::string(79, ' '));
    const std::string dump = frontends::capture::TextDump(pc.Machine().display, 0);
    const std::string items = dump.substr(dump.find("--- graphics text\n") + 18);
    EXPECT_EQ(items, "448 380 5 default 1 \"Increase\"\n"
                     "448 399 5 default 1 \"Decrease Speed -\"\n");
}

TEST_F(SeenTextTest, CharactersClippedAwayAreNotListed) {
    g::SetColour(Ink);
    g::SetViewport(100, 100, 139, 139, true);
    g::DrawText(-12, 30, "ABCDEFGH"); // cells from x 88; the viewport ends at x 139
    std::string seen;
    for (const platform::SeenText& text : platform::SeenTexts(pc.Machine().display)) {
        seen += text.text + "@" + std::to_string(text.x);
    }
    // A's cell lies left of the viewport, and F..H begin right of it.
    EXPECT_EQ(seen, "BCDEFG@96");
}

TEST_F(SeenTextTest, StrokedTextKeepsTheWordsLeftStanding) {
    g::SetColour(Ink);
    g::SetTextFont(TextFont::Gothic, 3);
    g::DrawText(100, 200, "Binary Search");
    const int searchX = 100 + g::TextWidth("Binary ");
    g::SetViewport(0, 0, 100 + g::TextWidth("Binary") - 1, 479, true);
    g::ClearViewport();
    const std::vector<platform::SeenText> seen = platform::SeenTexts(pc.Machine().display);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Search");
    EXPECT_EQ(seen[0].x, searchX);
    EXPECT_EQ(seen[0].font, TextFont::Gothic);
    EXPECT_EQ(seen[0].size, 3);
}

TEST_F(SeenTextTest, ALaterTextTakesThePixelsItInks) {
    g::SetColour(Ink);
    g::DrawText(200, 100, "0");
    g::DrawText(200, 100, "0"); // the same glyph once more: only one text is seen
    g::DrawText(200, 120, "1");
    g::DrawText(200, 120, "7"); // over a different glyph: both show some pixel
    const std::string dump = frontends::capture::TextDump(pc.Machine().display, 0);
    EXPECT_EQ(dump.substr(dump.find("--- graphics text\n") + 18), "200 100 14 default 1 \"0\"\n"
                                                                  "200 120 14 default 1 \"1\"\n"
                                                                  "200 120 14 default 1 \"7\"\n");
}

} // namespace
} // namespace graph_tests
