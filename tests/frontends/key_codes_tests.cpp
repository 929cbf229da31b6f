// The code page 437 codes of characters typed in the window.
#include "frontends/sdl/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frontends::sdl {
namespace {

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
