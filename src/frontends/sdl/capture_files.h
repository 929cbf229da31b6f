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

// The folder a file goes into, and why it is not the pictures folder asked for ("" when it is,
// or when none was asked for).
struct PicturesPlace {
    std::string folder;
    std::string why; // e.g. "the pictures folder /a/b cannot be made (Not a directory)"
};

FolderSettings SettingsFromEnvironment();
// XDG_PICTURES_DIR, else the pictures folder user-dirs.dirs names (in XDG_CONFIG_HOME, else
// HOME/.config), made with the folders above it where it is missing, as mkdir -p does; "." (the
// current folder) when neither names a folder or neither can be made, with the first reason.
PicturesPlace PicturesFolder(const FolderSettings& settings);

// folder/calvantor-YYYY-MM-DD-HH-MM-SS.extension, or with -2, -3, ... before the extension when
// a file of that name is there already.
std::string CaptureName(const std::string& folder, const std::string& extension,
                        const std::tm& when);

} // namespace frontends::sdl
