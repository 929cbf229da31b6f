// Runs the real program through its headless host and reads back what it wrote.
#pragma once

#include <string>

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

// Row (1-based) of the text section / attribute section of a text-mode dump.
std::string DumpTextRow(const std::string& dump, int row);
// The same row one byte per cell: characters outside ASCII become '?'.
std::string DumpCellRow(const std::string& dump, int row);
std::string DumpAttrRow(const std::string& dump, int row);
// Attribute byte of cell (col, row), 1-based; -1 when absent.
int DumpAttr(const std::string& dump, int col, int row);

} // namespace testing_support
