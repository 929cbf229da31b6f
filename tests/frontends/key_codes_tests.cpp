// Alt-letter scan codes and the code page 437 codes of typed characters.
#include "frontends/sdl/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frontends::sdl {
namespace {

TEST(KeyCodes, AltLettersFollowThePcLetterRows) {
    struct Case {
        char letter;
        int scan;
    };
    const Case cases[] = {{'q', 16}, {'p', 25}, {'a', 30}, {'h', 35}, {'l', 38},
                          {'z', 44}, {'m', 50}, {'X', 45}, {'1', 0},  {';', 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(AltLetterScan(c.letter), c.scan) << "Alt-" << c.letter;
    }
}

TEST(KeyCodes, TypedTextBecomesCodePage437) {
    struct Case {
        const char* utf8;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"x^2+1", {'x', '^', '2', '+', '1'}},
        {" ~", {' ', '~'}},
        {"\xC3\xA9\xC3\x9F\xC3\xBC", {130, 225, 129}},     // é ß ü
        {"\xCF\x80\xC2\xBD\xE2\x96\x91", {227, 171, 176}}, // π ½ ░
        {"\xE2\x82\xAC", {}},                              // € has no code
        {"a\xFF"
         "b",
         {'a', 'b'}},     // a broken byte is skipped
        {"\xE2\x82", {}}, // a cut sequence too
        {"\t\x7F", {}},   // controls come as keys
    };
    for (const Case& c : cases) {
        std::vector<int> codes;
        TextToCodes(c.utf8, [&codes](int code) { codes.push_back(code); });
        EXPECT_EQ(codes, c.codes) << c.utf8;
    }
}

} // namespace
} // namespace frontends::sdl
