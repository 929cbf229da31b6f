// Runs the real program through its headless host and reads back what it wrote; the readers
// of its dumps come with it.
#pragma once

#include <string>

#include "support/dump_reader.h"

namespace testing_support {

struct HeadlessRun {
    int status = -1;
    std::string outDir;
    std::string stderrText;
    // NAME.txt written by the run ("" when missing).
    std::string Dump(const std::string& name) const;
    bool HasPng(const std::string& name) const;
};

// script: key-script text; extraArgs are appended to the command line as they stand.
HeadlessRun RunHeadless(const std::string& script, const std::string& extraArgs = {});

} // namespace testing_support
