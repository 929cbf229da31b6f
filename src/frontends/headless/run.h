// The headless host's command line: calvantor --headless SCRIPT [--out DIR] [--seed N]
// [--graphics-status S1,S2,...] runs the program on a virtual clock with keys from SCRIPT.
#pragma once

namespace frontends::headless {

// args excludes the program name and starts with "--headless". program is the entry that
// runs the whole program and returns its exit code. Returns the process exit status.
int Run(int argc, const char* const* argv, int (*program)(), int stallLimitMs = 60000);

} // namespace frontends::headless
