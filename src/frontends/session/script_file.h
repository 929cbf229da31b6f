// Reading a key script or a saved session from a file, and writing a session or a dump to one.
#pragma once

#include <string>

#include "frontends/session/script.h"

namespace frontends::session {

// The whole of the file at path, or of standard input for "-", into text; the reason when it
// cannot be read (a folder, a closed standard input, no permission), else "".
std::string ReadScriptFile(const std::string& path, std::string& text);
// The key script at path (or standard input for "-"), read and parsed into items; else what is
// wrong, for the user ("cannot read the script …: why", or "…: line N: why").
std::string LoadScriptFile(const std::string& path, ScriptItems& items);
// Writes text to the file at path (a session, a dump); the reason when it cannot (no such folder,
// disk full), else "".
std::string WriteTextFile(const std::string& path, const std::string& text);

} // namespace frontends::session
