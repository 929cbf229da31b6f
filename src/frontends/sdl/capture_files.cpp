// The pictures folder as the XDG user directories give it: a line XDG_PICTURES_DIR="..." of
// user-dirs.dirs, its value either "$HOME/..." or an absolute path; a folder named but missing
// is made, so that a picture never lands in the current folder unannounced.
#include "frontends/sdl/capture_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace frontends::sdl {

namespace {
// Whether path is a folder, made with the folders above it when missing; why not when it is not.
bool MadeFolder(const std::string& path, std::string& why) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return true;
    }
    if (path.front() != '/') {
        why = "the pictures folder " + path + " is not an absolute path";
        return false;
    }
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path, error)) {
        why = "the pictures folder " + path + " cannot be made (" +
              (error ? error.message() : "not a folder") + ")";
        return false;
    }
    return true;
}

// The value of XDG_PICTURES_DIR in the user-dirs.dirs file at path, "" when there is none.
std::string PicturesFromUserDirs(const std::string& path, const char* home) {
    std::ifstream file(path);
    constexpr std::string_view Key = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HomeMark = "$HOME";
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(Key, 0) != 0 || line.size() < Key.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(Key.size(), line.size() - Key.size() - 1);
        if (value.rfind(HomeMark, 0) == 0) {
            value = home != nullptr ? home + value.substr(HomeMark.size()) : "";
        }
        return value.empty() || value.front() != '/' ? "" : value;
    }
    return {};
}
} // namespace

FolderSettings SettingsFromEnvironment() {
    return {std::getenv("XDG_PICTURES_DIR"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")};
}

PicturesPlace PicturesFolder(const FolderSettings& settings) {
    std::string why;
    if (settings.picturesDir != nullptr && *settings.picturesDir != '\0' &&
        MadeFolder(settings.picturesDir, why)) {
        return {settings.picturesDir, ""};
    }
    std::string config;
    if (settings.configHome != nullptr && *settings.configHome != '\0') {
        config = settings.configHome;
    } else if (settings.home != nullptr && *settings.home != '\0') {
        config = std::string(settings.home) + "/.config";
    }
    if (!config.empty()) {
        const std::string named = PicturesFromUserDirs(config + "/user-dirs.dirs", settings.home);
        std::string namedWhy;
        if (!named.empty() && MadeFolder(named, namedWhy)) {
            return {named, why};
        }
        if (why.empty()) {
            why = namedWhy;
        }
    }
    return {".", why};
}

std::string CaptureName(const std::string& folder, const std::string& extension,
                        const std::tm& when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &when);
    const std::string stem = folder + "/calvantor-" + stamp;
    std::string name = stem + "." + extension;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(name, error); ++copy) {
        name = stem + "-" + std::to_string(copy) + "." + extension;
    }
    return name;
}

} // namespace frontends::sdl
