// Key screens against committed pictures: each NAME.keys of this folder runs through the headless
// host, and the picture of its screen "golden" must match NAME.png pixel for pixel once decoded.
// `make golden` rewrites the pictures from the current build when a change of a screen is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/picture_files.h"
#include "support/headless_run.h"

namespace {

using picture_files::Rgb;

const std::string GoldenDir = CALVANTOR_GOLDEN_DIR;

// The names of the folder's key scripts, sorted, so that the cases keep one order.
std::vector<std::string> GoldenNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenDir)) {
        if (entry.path().extension() == ".keys") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Difference {
    long count = 0;
    int firstX = -1, firstY = -1; // of the first differing pixel, row by row
    std::uint32_t expected = 0, actual = 0;
    Rgb picture; // the expected picture at a quarter of its brightness, differing pixels white
};

// Both pictures have the same size.
Difference ComparePictures(const Rgb& expected, const Rgb& actual) {
    Difference diff;
    diff.picture = expected;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        std::uint32_t& shown = diff.picture.pixels[i];
        if (expected.pixels[i] == actual.pixels[i]) {
            shown = (shown >> 2) & 0x3F3F3F;
            continue;
        }
        shown = 0xFFFFFF;
        if (diff.count++ == 0) {
            diff.firstX = static_cast<int>(i % expected.width);
            diff.firstY = static_cast<int>(i / expected.width);
            diff.expected = expected.pixels[i];
            diff.actual = actual.pixels[i];
        }
    }
    return diff;
}

std::string Hex(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

class GoldenScreen : public testing::TestWithParam<std::string> {};

TEST_P(GoldenScreen, MatchesItsCommittedPicture) {
    const std::string name = GetParam();
    const std::string committed = GoldenDir + "/" + name + ".png";
    const auto run = testing_support::RunHeadless(ReadText(GoldenDir + "/" + name + ".keys"));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // The host names here a screen the run never reached.
    EXPECT_EQ(run.stderrText, "");
    const std::string actualPath = run.outDir + "/golden.png";
    const auto actual = picture_files::ReadPng(actualPath);
    ASSERT_TRUE(actual.has_value()) << "the run wrote no readable " << actualPath;
    const auto expected = picture_files::ReadPng(committed);
    ASSERT_TRUE(expected.has_value())
        << "no readable " << committed << " (make golden writes it from this build)";
    ASSERT_EQ(actual->width, expected->width) << "this build's picture: " << actualPath;
    ASSERT_EQ(actual->height, expected->height) << "this build's picture: " << actualPath;

    const Difference diff = ComparePictures(*expected, *actual);
    if (diff.count == 0) {
        return;
    }
    const std::string diffPath = run.outDir + "/difference.png";
    const bool written = picture_files::WritePng(diffPath, diff.picture);
    ADD_FAILURE() << name << ": " << diff.count << " of " << expected->pixels.size()
                  << " pixels differ from " << committed << "; the first at (" << diff.firstX
                  << ", " << diff.firstY << "): " << Hex(diff.expected) << " expected, "
                  << Hex(diff.actual) << " drawn.\nThis build's picture: " << actualPath
                  << "\nThe difference (differing pixels white): "
                  << (written ? diffPath : "could not be written");
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreen, testing::ValuesIn(GoldenNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
