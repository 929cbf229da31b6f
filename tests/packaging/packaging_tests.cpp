// The program as a computer gets it: `make install` into a fresh DESTDIR (prefix /usr/local, as
// the Makefile's default) and the Debian package. Each test stages its own copy, so that they
// can run in any order and at once. A check whose tool is not installed is skipped, saying so.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless/program_run.h"

namespace {
namespace fs = std::filesystem;
using headless_testing::Input;
using headless_testing::Outcome;
using headless_testing::ReadText;

constexpr const char* AppId = "org.calvantor.Calvantor";
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Every file an install puts under its prefix, and nothing else.
std::set<std::string> ExpectedFiles() {
    std::set<std::string> files = {
        "bin/calvantor",
        std::string("share/applications/") + AppId + ".desktop",
        std::string("share/metainfo/") + AppId + ".metainfo.xml",
        "share/man/man1/calvantor.1.gz",
        "share/doc/calvantor/copyright",
    };
    for (int size : IconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        files.insert("share/icons/hicolor/" + name + "/apps/calvantor.png");
    }
    return files;
}

std::string Folder(const std::string& name) {
    const fs::path dir = fs::current_path() / "test-out" / "packaging" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// The tool's path on PATH, or "" when it is not installed.
std::string FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir) / name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return "";
}

Outcome RunTool(const std::string& tool, const std::vector<std::string>& args,
                const std::string& dir) {
    return headless_testing::RunCommand(tool, args, Input::Empty, dir, 120000);
}

// Installs the build into dir/stage as `make install DESTDIR=dir/stage` does; the prefix there.
std::string Staged(const std::string& dir) {
    const std::string stage = dir + "/stage";
    const Outcome installed = RunTool(CMAKE_COMMAND,
                                      {"-E", "env", "DESTDIR=" + stage, CMAKE_COMMAND, "--install",
                                       BUILD_DIR, "--prefix", "/usr/local"},
                                      dir);
    EXPECT_EQ(installed.status, 0) << installed.out << installed.err;
    return stage + "/usr/local";
}

std::set<std::string> FilesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) {
            files.insert(fs::relative(entry.path(), root).generic_string());
        }
    }
    return files;
}

// A desktop entry's value of key, or "".
std::string EntryValue(const std::string& entry, const std::string& key) {
    const std::size_t at = entry.find("\n" + key + "=");
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + key.size() + 2;
    return entry.substr(from, entry.find('\n', from) - from);
}

struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int colourType = -1; // 6: RGBA
};

PngHeader ReadPngHeader(const std::string& path) {
    const std::string bytes = ReadText(path);
    PngHeader header;
    if (bytes.size() < 26 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return header;
    }
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        }
        return value;
    };
    header.width = word(16);
    header.height = word(20);
    header.colourType = static_cast<unsigned char>(bytes[25]);
    return header;
}

// The words of the first column of the README's table whose header row starts with head.
std::vector<std::string> ReadmeColumn(const std::string& head) {
    std::istringstream readme(ReadText(std::string(SOURCE_DIR) + "/README.md"));
    std::vector<std::string> words;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| " + head + " |", 0) == 0) {
            inTable = true;
        } else if (inTable && line.rfind("|", 0) != 0) {
            break;
        } else if (inTable && line.rfind("|---", 0) != 0) {
            const std::string cell = line.substr(2, line.find(" |", 2) - 2);
            const std::regex quoted("`([^`]+)`|^([0-9]+)$");
            for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted);
                 it != std::sregex_iterator(); ++it) {
                words.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
            }
        }
    }
    return words;
}

// The text of a manual page section: its heading and the indented lines after it.
std::string Section(const std::string& page, const std::string& heading) {
    const std::size_t from = page.find("\n" + heading + "\n");
    if (from == std::string::npos) {
        return "";
    }
    std::size_t to = from + heading.size() + 1;
    while (to + 1 < page.size() && (page[to + 1] == ' ' || page[to + 1] == '\n')) {
        to = std::min(page.find('\n', to + 1), page.size());
    }
    return page.substr(from, to - from);
}

// The package names of a Depends field ("libc6 (>= 2.34), libpng16-16 (>= 1.6.2-1)").
std::set<std::string> DependencyNames(const std::string& field) {
    std::set<std::string> names;
    const std::regex name("(^|, )([a-z0-9][a-z0-9.+-]*)");
    for (auto it = std::sregex_iterator(field.begin(), field.end(), name);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[2].str());
    }
    return names;
}

TEST(Install, PutsEachFileWhereTheDesktopLooksForIt) {
    const std::string prefix = Staged(Folder("files"));
    EXPECT_EQ(FilesUnder(prefix), ExpectedFiles());
    EXPECT_EQ(fs::status(prefix + "/bin/calvantor").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    for (int size : IconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const PngHeader icon =
            ReadPngHeader(prefix + "/share/icons/hicolor/" + name + "/apps/calvantor.png");
        EXPECT_EQ(icon.width, static_cast<std::uint32_t>(size)) << name;
        EXPECT_EQ(icon.height, static_cast<std::uint32_t>(size)) << name;
        EXPECT_EQ(icon.colourType, 6) << name << ": RGBA";
    }
    // The entry names the installed program and icon; the metainfo names the entry.
    const std::string entry =
        ReadText(prefix + "/share/applications/" + std::string(AppId) + ".desktop");
    EXPECT_TRUE(fs::exists(prefix + "/bin/" + EntryValue(entry, "Exec")));
    EXPECT_TRUE(fs::exists(prefix + "/share/icons/hicolor/48x48/apps/" + EntryValue(entry, "Icon") +
                           ".png"));
    EXPECT_EQ(EntryValue(entry, "Categories").rfind("Education;Science;", 0), 0u);
    const std::string metainfo =
        ReadText(prefix + "/share/metainfo/" + std::string(AppId) + ".metainfo.xml");
    EXPECT_NE(metainfo.find(std::string("<id>") + AppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(std::string(">") + AppId + ".desktop</launchable>"), std::string::npos);
}

TEST(Install, TheInstalledProgramRunsFromThere) {
    const std::string dir = Folder("runs");
    const std::string program = Staged(dir) + "/bin/calvantor";
    const Outcome version = RunTool(program, {"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("Calvantor 1.3\nbuild ", 0), 0u) << version.out;
    EXPECT_EQ(version.out, RunTool(CALVANTOR_BIN, {"--version"}, dir).out) << "another build";

    std::ofstream(dir + "/menu.keys") << "<Down> screen second <Up> <Up> <Enter>"; // to Exit
    const Outcome run = RunTool(program, {"--headless", dir + "/menu.keys", "--out", dir}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string second = ReadText(dir + "/second.txt");
    EXPECT_NE(second.find("Numerical Integration"), std::string::npos) << second;
    EXPECT_TRUE(fs::exists(dir + "/second.png"));
}

TEST(Install, TheDesktopEntryValidates) {
    const std::string tool = FindTool("desktop-file-validate");
    if (tool.empty()) {
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian package "
                        "desktop-file-utils)";
    }
    const std::string dir = Folder("desktop-entry");
    const std::string prefix = Staged(dir);
    const Outcome valid =
        RunTool(tool, {prefix + "/share/applications/" + std::string(AppId) + ".desktop"}, dir);
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    // Hints (two main categories, as asked) are no mistakes; errors and warnings are.
    EXPECT_EQ(valid.out.find("error:"), std::string::npos) << valid.out;
    EXPECT_EQ(valid.out.find("warning:"), std::string::npos) << valid.out;
}

TEST(Install, TheMetainfoValidatesAloneAndWithTheInstalledEntry) {
    const std::string tool = FindTool("appstreamcli");
    if (tool.empty()) {
        GTEST_SKIP() << "appstreamcli is not installed (Debian package appstream)";
    }
    const std::string dir = Folder("metainfo");
    const std::string prefix = Staged(dir);
    const Outcome alone =
        RunTool(tool,
                {"validate", "--no-net",
                 prefix + "/share/metainfo/" + std::string(AppId) + ".metainfo.xml"},
                dir);
    EXPECT_EQ(alone.status, 0) << alone.out << alone.err;
    // The tree: the desktop entry the metainfo launches is installed beside it.
    const Outcome tree = RunTool(tool, {"validate-tree", "--no-net", prefix}, dir);
    EXPECT_EQ(tree.status, 0) << tree.out << tree.err;
}

TEST(Install, TheManualPageRendersWithoutWarningsAndHasTheReadmesTables) {
    const std::string tool = FindTool("man");
    if (tool.empty()) {
        GTEST_SKIP() << "man is not installed (Debian package man-db)";
    }
    const std::string dir = Folder("manual-page");
    const std::string page = Staged(dir) + "/share/man/man1/calvantor.1.gz";
    const Outcome shown = RunTool(tool, {"--warnings", "-E", "UTF-8", "-l", page}, dir);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, "") << "warnings";
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "THE WINDOW",
                                "THE HEADLESS HOST", "EXIT STATUS", "EXAMPLES"}) {
        EXPECT_NE(shown.out.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
    }
    // The README is the reference: every script item and every exit status it lists.
    const std::vector<std::string> items = ReadmeColumn("item");
    EXPECT_GE(items.size(), 20u);
    for (const std::string& item : items) {
        EXPECT_NE(shown.out.find(item), std::string::npos) << item;
    }
    const std::vector<std::string> statuses = ReadmeColumn("status");
    EXPECT_GE(statuses.size(), 7u);
    const std::string exitStatus = Section(shown.out, "EXIT STATUS");
    for (const std::string& status : statuses) {
        EXPECT_NE(exitStatus.find("\n       " + status + " "), std::string::npos) << status;
    }
    for (const char* key : {"Alt-Enter", "F11", "Ctrl-Break", "Ctrl-C"}) {
        EXPECT_NE(Section(shown.out, "THE WINDOW").find(key), std::string::npos) << key;
    }
}

TEST(Package, DeclaresItsDependenciesAndHoldsTheInstalledFiles) {
    const std::string dpkgDeb = FindTool("dpkg-deb");
    if (dpkgDeb.empty()) {
        GTEST_SKIP() << "dpkg-deb is not installed (Debian package dpkg)";
    }
    const std::string dir = Folder("package");
    const Outcome built = RunTool(
        CPACK_COMMAND, {"--config", std::string(BUILD_DIR) + "/CPackConfig.cmake", "-B", dir}, dir);
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    std::string deb;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".deb") {
            deb = entry.path().string();
        }
    }
    ASSERT_NE(deb, "") << built.out;

    const Outcome fields = RunTool(dpkgDeb, {"-f", deb, "Package", "Version"}, dir);
    EXPECT_EQ(fields.status, 0) << fields.err;
    EXPECT_EQ(fields.out, "Package: calvantor\nVersion: 1.3\n");
    // What the program links: SDL2, libpng and the C and C++ runtimes.
    const Outcome depends = RunTool(dpkgDeb, {"-f", deb, "Depends"}, dir);
    const std::set<std::string> names = DependencyNames(depends.out);
    for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libc6", "libstdc++6"}) {
        EXPECT_EQ(names.count(library), 1u) << library << " in " << depends.out;
    }

    // The same files as an install under /usr, owned by root, the program alone executable.
    const Outcome contents = RunTool(dpkgDeb, {"-c", deb}, dir);
    EXPECT_EQ(contents.status, 0) << contents.err;
    std::set<std::string> files;
    std::istringstream lines(contents.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == 'd') {
            continue;
        }
        const std::string path = line.substr(line.find(" ./usr/") + 7);
        files.insert(path);
        EXPECT_EQ(line.rfind(
                      path == "bin/calvantor" ? "-rwxr-xr-x root/root" : "-rw-r--r-- root/root", 0),
                  0u)
            << line;
    }
    EXPECT_EQ(files, ExpectedFiles());

    // The packaged program (stripped) still answers.
    const Outcome unpacked = RunTool(dpkgDeb, {"-x", deb, dir + "/root"}, dir);
    EXPECT_EQ(unpacked.status, 0) << unpacked.err;
    const Outcome version = RunTool(dir + "/root/usr/bin/calvantor", {"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("Calvantor 1.3\n", 0), 0u) << version.out;
}

} // namespace
