// Where F12 and Print Screen put their files: the XDG pictures folder, made where it is missing,
// else the current one with the reason, in names of the date and time that never overwrite a file.
#include "frontends/sdl/capture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace frontends::sdl {
namespace {
namespace fs = std::filesystem;

// Builds a small tree of home and configuration folders under test-out, asks PicturesFolder where
// captures go for different settings, and then checks the file names CaptureName gives for a fixed
// time. The settings are handed over in FolderSettings, so the user's own environment does not
// decide the outcome. Each test first deletes its own tree, so that nothing left by an earlier run
// changes an answer.
TEST(CaptureFiles, PicturesFolderFromTheEnvironmentOrUserDirs) {
    const fs::path root = fs::current_path() / "test-out" / "capture-folders";
    fs::remove_all(root);
    const std::string home = (root / "home").string();
    const std::string shots = (root / "shots").string();
    fs::create_directories(root / "home" / "Pictures");
    fs::create_directories(root / "home" / ".config");
    fs::create_directories(root / "shots");
    fs::create_directories(root / "other");
    fs::create_directories(root / "moved" / ".config");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is read. The comment and the desktop entry have to be passed over to reach the
    // pictures entry.
    std::ofstream(home + "/.config/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
    // This file lies directly in its folder, without .config, because XDG_CONFIG_HOME names the
    // configuration folder itself.
    std::ofstream(root / "other" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << shots << "\"\n";
    std::ofstream(root / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"Pictures\"\n";
    std::ofstream(root / "moved" / ".config" / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"$HOME/Bilder/2024\"\n";
    // A regular file where a folder would have to be: no one, not even root, can make it.
    std::ofstream(root / "a-file") << "in the way";
    const std::string other = (root / "other").string();
    const std::string moved = (root / "moved").string();
    const std::string rootText = root.string();
    const std::string missing = (root / "new" / "pictures" / "2024").string();
    const std::string blocked = (root / "a-file" / "pictures").string();
    // The reason is built from the standard error code, so it matches the system's wording for a
    // path that runs through a regular file.
    const std::string blockedWhy = "the pictures folder " + blocked + " cannot be made (" +
                                   std::make_error_code(std::errc::not_a_directory).message() + ")";
    struct Case {
        const char* name;
        // In order: the pictures variable, XDG_CONFIG_HOME and the home folder, with nullptr for
        // one not set. The pointers borrow from the strings above, which must outlive the table.
        FolderSettings settings;
        std::string folder;
        std::string why; // "" for none
    };
    // A variable that fails does not end the search: with a home, the blocked folder gives way to
    // home/Pictures, and without one to ".", the reason being reported both times. A relative
    // folder in user-dirs.dirs gives "." without a reason.
    const Case cases[] = {
        {"the variable", {shots.c_str(), nullptr, home.c_str()}, shots, ""},
        {"a variable naming a folder not made yet",
         {missing.c_str(), nullptr, nullptr},
         missing,
         ""},
        {"a variable naming a folder that cannot be made",
         {blocked.c_str(), nullptr, home.c_str()},
         home + "/Pictures",
         blockedWhy},
        {"nothing that can be made", {blocked.c_str(), nullptr, nullptr}, ".", blockedWhy},
        {"a relative variable naming no folder",
         {"Pictures-5931", nullptr, nullptr},
         ".",
         "the pictures folder Pictures-5931 is not an absolute path"},
        {"an empty variable is none", {"", nullptr, home.c_str()}, home + "/Pictures", ""},
        {"user-dirs.dirs with $HOME", {nullptr, nullptr, home.c_str()}, home + "/Pictures", ""},
        {"user-dirs.dirs in XDG_CONFIG_HOME", {nullptr, other.c_str(), home.c_str()}, shots, ""},
        {"user-dirs.dirs naming a folder not made yet",
         {nullptr, nullptr, moved.c_str()},
         moved + "/Bilder/2024",
         ""},
        {"a relative folder is none", {nullptr, rootText.c_str(), home.c_str()}, ".", ""},
        {"nothing set", {nullptr, nullptr, nullptr}, ".", ""},
        {"a home without the folder", {nullptr, nullptr, shots.c_str()}, ".", ""},
    };
    for (const Case& c : cases) {
        const PicturesPlace place = PicturesFolder(c.settings);
        EXPECT_EQ(place.folder, c.folder) << c.name;
        // This shows that folders missing at the start, such as new/pictures/2024, were really
        // made and not just named.
        EXPECT_TRUE(fs::is_directory(place.folder)) << c.name;
        EXPECT_EQ(place.why, c.why) << c.name;
    }
    EXPECT_FALSE(fs::exists("Pictures-5931")) << "a relative variable makes nothing";
}

TEST(CaptureFiles, NamesByDateAndTimeWithoutOverwriting) {
    const fs::path dir = fs::current_path() / "test-out" / "capture-names";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 2 is March. The one-digit values show the
    // padding to two digits.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 3;
    const std::string first = CaptureName(dir.string(), "gif", when);
    EXPECT_EQ(first, dir.string() + "/calvantor-2024-03-07-09-05-03.gif");
    // Once this file exists its name is taken, and the next request for the same second gets "-2".
    std::ofstream(first) << "taken";
    EXPECT_EQ(CaptureName(dir.string(), "gif", when),
              dir.string() + "/calvantor-2024-03-07-09-05-03-2.gif");
    // The extension is part of the name, so the gif files do not push the png to a number.
    EXPECT_EQ(CaptureName(dir.string(), "png", when),
              dir.string() + "/calvantor-2024-03-07-09-05-03.png");
}

} // namespace
} // namespace frontends::sdl
