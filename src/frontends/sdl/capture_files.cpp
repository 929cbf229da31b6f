// The pictures folder as the XDG user directories give it: a line XDG_PICTURES_DIR="..." of
// user-dirs.dirs, its value either "$HOME/..." or an absolute path.
#include "frontends/sdl/capture_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace frontends::sdl {

namespace {
bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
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

std::string PicturesFolder(const FolderSettings& settings) {
    if (settings.picturesDir != nullptr && IsFolder(settings.picturesDir)) {
        return settings.picturesDir;
    }
    std::string config;
    if (settings.configHome != nullptr && *settings.configHome != '\0') {
        config = settings.configHome;
    } else if (settings.home != nullptr && *settings.home != '\0') {
        config = std::string(settings.home) + "/.config";
    }
    if (!config.empty()) {
        const std::string named = PicturesFromUserDirs(config + "/user-dirs.dirs", settings.home);
        if (IsFolder(named)) {
            return named;
        }
    }
    return ".";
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
