// The program as a computer gets it: `make install` into a fresh DESTDIR (prefix /usr/local, as
// the Makefile's default) and the Debian package. Each test stages its own copy, so that they
// can run in any order and at once. A check whose tool is not installed is skipped, saying so.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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
        "share/doc/calvantor/changelog.gz",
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

// The section names of a 64-bit little-endian ELF file (empty when it is not one).
std::set<std::string> ElfSections(const std::string& path) {
    const std::string bytes = ReadText(path);
    const auto number = [&](std::size_t at, int size) {
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value =
                (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
        return value;
    };
    std::set<std::string> names;
    if (bytes.size() < 64 || bytes.compare(0, 6,
                                           "\x7f"
                                           "ELF\x02\x01") != 0) {
        return names;
    }
    const std::uint64_t table = number(0x28, 8), entrySize = number(0x3a, 2);
    const std::uint64_t count = number(0x3c, 2), namesIndex = number(0x3e, 2);
    if (table + count * entrySize > bytes.size() || namesIndex >= count) {
        return names;
    }
    const std::uint64_t namesAt = number(table + namesIndex * entrySize + 0x18, 8);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = namesAt + number(table + i * entrySize, 4);
        if (at < bytes.size()) {
            names.insert(bytes.substr(at, bytes.find('\0', at) - at));
        }
    }
    return names;
}

// The seven topics of the main menu as every description of the program names them; the ones
// text leaves out (matched without case, with line breaks and the desktop entry's ';' as spaces).
std::string MissingTopics(std::string text) {
    for (char& c : text) {
        c = c == ';' || c == '\n' ? ' '
                                  : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string missing;
    for (const char* topic : {"root", "integration", "differential equations",
                              "gaussian elimination", "sorting", "series", "binary search"}) {
        if (text.find(topic) == std::string::npos) {
            missing += std::string(missing.empty() ? "" : ", ") + topic;
        }
    }
    return missing;
}

TEST(Install, PutsEachFileWhereTheDesktopLooksForIt) {
    const std::string prefix = Staged(Folder("files"));
    EXPECT_EQ(FilesUnder(prefix), ExpectedFiles());
    EXPECT_EQ(fs::status(prefix + "/bin/calvantor").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    // Stripped: the build's symbols and debug information stay in the build tree.
    const std::set<std::string> sections = ElfSections(prefix + "/bin/calvantor");
    EXPECT_EQ(sections.count(".text"), 1u) << "not an ELF program";
    for (const std::string& name : sections) {
        EXPECT_TRUE(name != ".symtab" && name.rfind(".debug", 0) != 0) << name;
    }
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
    EXPECT_EQ(EntryValue(entry, "Categories"), "Education;Math;") << "one main category";
    const std::string metainfo =
        ReadText(prefix + "/share/metainfo/" + std::string(AppId) + ".metainfo.xml");
    EXPECT_NE(metainfo.find(std::string("<id>") + AppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(std::string(">") + AppId + ".desktop</launchable>"), std::string::npos);

    EXPECT_EQ(MissingTopics(EntryValue(entry, "Keywords")), "") << "desktop entry's keywords";
    EXPECT_EQ(MissingTopics(metainfo.substr(0, metainfo.find("</description>"))), "")
        << "metainfo's description";
    const std::string page = ReadText(std::string(SOURCE_DIR) + "/data/calvantor.1");
    const std::size_t description = page.find("\n.SH DESCRIPTION\n");
    EXPECT_EQ(
        MissingTopics(page.substr(description, page.find("\n.SH ", description + 1) - description)),
        "")
        << "manual page's description";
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
    // Not even a hint (such as one for two main categories).
    EXPECT_EQ(valid.out, "");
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

// Builds the Debian package into dir as `make package` does; its path, or "" (with a failure).
std::string BuiltPackage(const std::string& dir) {
    const Outcome built = RunTool(
        CPACK_COMMAND, {"--config", std::string(BUILD_DIR) + "/CPackConfig.cmake", "-B", dir}, dir);
    EXPECT_EQ(built.status, 0) << built.out << built.err;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".deb") {
            return entry.path().string();
        }
    }
    ADD_FAILURE() << "no package: " << built.out;
    return "";
}

TEST(Package, DeclaresItsDependenciesAndHoldsTheInstalledFiles) {
    const std::string dpkgDeb = FindTool("dpkg-deb");
    if (dpkgDeb.empty()) {
        GTEST_SKIP() << "dpkg-deb is not installed (Debian package dpkg)";
    }
    const std::string dir = Folder("package");
    const std::string deb = BuiltPackage(dir);
    ASSERT_NE(deb, "");

    const Outcome fields = RunTool(dpkgDeb, {"-f", deb, "Package", "Version"}, dir);
    EXPECT_EQ(fields.status, 0) << fields.err;
    EXPECT_EQ(fields.out, "Package: calvantor\nVersion: 1.3\n");
    const Outcome description = RunTool(dpkgDeb, {"-f", deb, "Description"}, dir);
    EXPECT_EQ(MissingTopics(description.out), "") << description.out;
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

// lintian, pedantic: no error, no warning and no hardening hint (those are information lines).
// The information lines left are printed.
TEST(Package, PassesLintian) {
    const std::string lintian = FindTool("lintian");
    if (lintian.empty()) {
        GTEST_SKIP() << "lintian is not installed (Debian package lintian)";
    }
    const std::string dir = Folder("lintian");
    const std::string deb = BuiltPackage(dir);
    ASSERT_NE(deb, "");
    const Outcome checked =
        RunTool(lintian, {"--pedantic", "--display-info", "--fail-on", "error,warning", deb}, dir);
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
    std::istringstream lines(checked.out);
    for (std::string line; std::getline(lines, line);) {
        const bool fault = line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0 ||
                           line.find(": hardening-") != std::string::npos;
        EXPECT_FALSE(fault) << line;
        if (!fault && !line.empty()) {
            std::cout << "lintian: " << line << "\n";
        }
    }
}

// A text with each run of white space as one space.
std::string Words(const std::string& text) {
    std::string words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words += (words.empty() ? "" : " ") + word;
    }
    return words;
}

// The installed copyright file (Debian's machine-readable form) has the licences of LICENSE and
// NOTICE word for word, and a paragraph for each file NOTICE says holds a font's data.
TEST(Install, TheCopyrightFileHoldsTheLicencesOfTheTree) {
    const std::string dir = Folder("copyright");
    const std::string copyright = ReadText(Staged(dir) + "/share/doc/calvantor/copyright");
    const std::string tree = Words(ReadText(std::string(SOURCE_DIR) + "/LICENSE") + "\n" +
                                   ReadText(std::string(SOURCE_DIR) + "/NOTICE"));
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/"
                              "copyright-format/1.0/\n",
                              0),
              0u);

    std::set<std::string> licences, files;
    std::size_t from = 0;
    while (from < copyright.size()) {
        const std::size_t end = std::min(copyright.find("\n\n", from), copyright.size());
        std::istringstream paragraph(copyright.substr(from, end - from));
        from = end + 2;
        std::string first, more; // the first field and the lines that continue it
        std::getline(paragraph, first);
        for (std::string line; std::getline(paragraph, line) && line.rfind(" ", 0) == 0;) {
            more += (line == " ." ? "" : line.substr(1)) + "\n";
        }
        if (first.rfind("License: ", 0) == 0) { // a licence's own paragraph: its text
            licences.insert(first.substr(9));
            EXPECT_NE(tree.find(Words(more)), std::string::npos) << first << " is not the tree's";
        } else if (first.rfind("Files: ", 0) == 0) {
            std::istringstream names(first.substr(7) + "\n" + more);
            for (std::string name; names >> name;) {
                files.insert(name);
            }
        }
    }
    EXPECT_EQ(licences, (std::set<std::string>{"Expat", "BSD-2-clause", "Schumacher",
                                               "public-domain", "Hershey"}));
    std::istringstream notice(ReadText(std::string(SOURCE_DIR) + "/NOTICE"));
    for (std::string line; std::getline(notice, line);) {
        if (line.rfind("Files: ", 0) == 0) {
            std::istringstream names(line.substr(7));
            for (std::string name; std::getline(names >> std::ws, name, ',');) {
                EXPECT_EQ(files.count(name), 1u) << name << " has no paragraph";
            }
        }
    }
    for (const std::string& name : files) {
        EXPECT_TRUE(name == "*" || fs::exists(std::string(SOURCE_DIR) + "/" + name)) << name;
    }
}

// Without root and without sudo, scripts/install-deps.sh installs nothing: it names what is
// missing and the command to run, and nothing more; with nothing missing it says nothing.
TEST(InstallDeps, WithoutRootOrSudoNamesOnlyWhatIsMissing) {
    const std::string dir = Folder("install-deps");
    // An `id` that answers as a user and a `sudo` that may not run, ahead of the real ones.
    fs::create_directories(dir + "/bin");
    std::ofstream(dir + "/bin/id") << "#!/bin/sh\necho 1000\n";
    std::ofstream(dir + "/bin/sudo") << "#!/bin/sh\nexit 1\n";
    for (const char* tool : {"/bin/id", "/bin/sudo"}) {
        fs::permissions(dir + tool, fs::perms::owner_all);
    }
    struct Case {
        const char* list;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"# the list's comment\ndpkg\n", 0, ""},
        {"dpkg\n\ncalvantor-no-such-package\ncalvantor-nor-this\n", 1,
         "Missing packages. Run:\n  sudo apt-get update && sudo apt-get install -y "
         "calvantor-no-such-package calvantor-nor-this\n"},
    };
    const char* path = std::getenv("PATH");
    for (const Case& c : cases) {
        std::ofstream(dir + "/deps.txt") << c.list;
        const Outcome run =
            RunTool(CMAKE_COMMAND,
                    {"-E", "env", "PATH=" + dir + "/bin:" + (path ? path : "/usr/bin:/bin"), "bash",
                     std::string(SOURCE_DIR) + "/scripts/install-deps.sh", dir + "/deps.txt"},
                    dir);
        EXPECT_EQ(run.status, c.status) << c.list;
        EXPECT_EQ(run.out, "") << c.list;
        EXPECT_EQ(run.err, c.err) << c.list;
    }
}

} // namespace
