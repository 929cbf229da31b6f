// The exit statuses of a headless run besides the program's own (0 when it ends or the script
// is used up while it waits for a key, 1 after a graphics start-up failure, 255 after the break
// key). The README's headless section lists them.
#pragma once

#include "frontends/session/script_player.h"

namespace frontends::headless {

constexpr int UsageStatus = 2;      // a bad option or script; nothing was run
constexpr int DumpFailedStatus = 3; // a screen could not be written; the run stops there
// The script was used up and the program went on for an hour of program time without waiting
// for a key (an endless animation); final.* shows where it was.
using session::EndlessStatus;
constexpr int StallStatus = 124; // a minute of real time without a key request or clock advance

} // namespace frontends::headless
