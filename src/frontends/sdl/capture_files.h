// Where the window's recordings (F12) and pictures (Print Screen) go: the user's pictures folder,
// in files named by the date and time they were made.
#pragma once

#include <ctime>
#include <string>

namespace frontends::sdl {

// What the pictures folder is found from; nullptr for a variable that is not set.
struct FolderSettings {
    const char* picturesDir = nullptr; // XDG_PICTURES_DIR
    const char* configHome = nullptr;  // XDG_CONFIG_HOME
    const char* home = nullptr;        // HOME
};

FolderSettings SettingsFromEnvironment();
// XDG_PICTURES_DIR, else the pictures folder user-dirs.dirs names (in XDG_CONFIG_HOME, else
// HOME/.config); "." (the current folder) when neither names a folder that exists.
std::string PicturesFolder(const FolderSettings& settings);

// folder/calvantor-YYYY-MM-DD-HH-MM-SS.extension, or with -2, -3, ... before the extension when
// a file of that name is there already.
std::string CaptureName(const std::string& folder, const std::string& extension,
                        const std::tm& when);

} // namespace frontends::sdl
