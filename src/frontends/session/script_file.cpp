// Scripts read whole, in 64 KiB pieces, and written whole, with the reason of a failure as the C
// library gives it.
#include "frontends/session/script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace frontends::session {

// Appends to text without clearing it; after a read error, text keeps what arrived before.
std::string ReadScriptFile(const std::string& path, std::string& text) {
    const bool fromStdin = path == "-";
    errno = 0;
    std::FILE* file = fromStdin ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    std::error_code sizeError;
    // The size only saves reallocations. A path without one sets sizeError instead of throwing,
    // and the reserve is skipped; standard input reserves 0.
    const auto size = fromStdin ? 0 : std::filesystem::file_size(path, sizeError);
    if (!sizeError) {
        text.reserve(size);
    }
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
    }
    // fread gives 0 both at the end and on an error; only ferror tells them apart.
    const bool failed = std::ferror(file) != 0;
    // The reason is copied before fclose, which may change errno.
    std::string why = failed ? std::strerror(errno != 0 ? errno : EIO) : "";
    if (!fromStdin) {
        std::fclose(file);
    }
    return why;
}

std::string LoadScriptFile(const std::string& path, ScriptItems& items) {
    const std::string shown = path == "-" ? "standard input" : path;
    std::string text;
    if (const std::string why = ReadScriptFile(path, text); !why.empty()) {
        return "cannot read the script " + shown + ": " + why;
    }
    ParsedScript script = ParseScript(text);
    if (!script.error.empty()) {
        return shown + ": " + script.error;
    }
    // Reached only when reading and parsing both succeeded, so a failure leaves the caller's items
    // as they were.
    items = std::move(script.items);
    return "";
}

std::string WriteTextFile(const std::string& path, const std::string& text) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    errno = 0;
    // Empty text counts as written: 0 equals 0.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    std::string why = written ? "" : std::strerror(errno != 0 ? errno : EIO);
    errno = 0;
    // Buffered bytes may reach the disk only in fclose, so a full disk can show up here. It is
    // called first in the condition so that the file is closed even after a failed write, whose
    // reason is kept.
    if (std::fclose(file) != 0 && why.empty()) {
        why = std::strerror(errno != 0 ? errno : EIO);
    }
    return why;
}

} // namespace frontends::session
