// Where F12 and Print Screen put their files: the XDG pictures folder, else the current one, in
// names of the date and time that never overwrite a file.
#include "frontends/sdl/capture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace frontends::sdl {
namespace {
namespace fs = std::filesystem;

TEST(CaptureFiles, PicturesFolderFromTheEnvironmentOrUserDirs) {
    const fs::path root = fs::current_path() / "test-out" / "capture-folders";
    fs::remove_all(root);
    const std::string home = (root / "home").string();
    const std::string shots = (root / "shots").string();
    fs::create_directories(root / "home" / "Pictures");
    fs::create_directories(root / "home" / ".config");
    fs::create_directories(root / "shots");
    fs::create_directories(root / "other");
    std::ofstream(home + "/.config/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
    std::ofstream(root / "other" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << shots << "\"\n";
    std::ofstream(root / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"Pictures\"\n";
    const std::string other = (root / "other").string();
    const std::string rootText = root.string();
    struct Case {
        const char* name;
        FolderSettings settings;
        std::string folder;
    };
    const Case cases[] = {
        {"the variable", {shots.c_str(), nullptr, home.c_str()}, shots},
        {"a variable naming no folder", {"/nowhere", nullptr, home.c_str()}, home + "/Pictures"},
        {"user-dirs.dirs with $HOME", {nullptr, nullptr, home.c_str()}, home + "/Pictures"},
        {"user-dirs.dirs in XDG_CONFIG_HOME", {nullptr, other.c_str(), home.c_str()}, shots},
        {"a relative folder is none", {nullptr, rootText.c_str(), home.c_str()}, "."},
        {"nothing set", {nullptr, nullptr, nullptr}, "."},
        {"a home without the folder", {nullptr, nullptr, shots.c_str()}, "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PicturesFolder(c.settings), c.folder) << c.name;
    }
}

TEST(CaptureFiles, NamesByDateAndTimeWithoutOverwriting) {
    const fs::path dir = fs::current_path() / "test-out" / "capture-names";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 3;
    const std::string first = CaptureName(dir.string(), "gif", when);
    EXPECT_EQ(first, dir.string() + "/calvantor-2024-03-07-09-05-03.gif");
    std::ofstream(first) << "taken";
    EXPECT_EQ(CaptureName(dir.string(), "gif", when),
              dir.string() + "/calvantor-2024-03-07-09-05-03-2.gif");
    EXPECT_EQ(CaptureName(dir.string(), "png", when),
              dir.string() + "/calvantor-2024-03-07-09-05-03.png");
}

} // namespace
} // namespace frontends::sdl
