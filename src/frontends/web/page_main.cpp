// The page's program: the virtual PC with the browser's Host, and the functions the page exports:
// the screen reader's switch, and for its tests the screen as the headless host dumps it and
// whether a key is awaited.
#include <emscripten.h>

#include <memory>
#include <string>

#include "frontends/capture/dump.h"
#include "frontends/web/page_host.h"
#include "platform/machine.h"
#include "shell/shell.h"

extern "C" void cv_ended(int code); // page.js

namespace {
frontends::web::PageHost* shownHost = nullptr;
} // namespace

extern "C" {
// The screen as the headless host writes NAME.txt (its time line is the page's clock).
EMSCRIPTEN_KEEPALIVE const char* cv_dump() {
    static std::string dump;
    const platform::Display* display = shownHost ? shownHost->Shown() : nullptr;
    dump = display ? frontends::capture::TextDump(*display, shownHost->NowMs()) : "";
    return dump.c_str();
}

EMSCRIPTEN_KEEPALIVE int cv_waiting() { return shownHost && shownHost->Waiting() ? 1 : 0; }

// The screen reader's checkbox and key: on (1) or off (0).
EMSCRIPTEN_KEEPALIVE void cv_reader(int on) {
    if (shownHost) {
        shownHost->SetReader(on != 0);
    }
}
}

int main() {
    auto machine = std::make_unique<platform::Machine>(); // large display memory: off the stack
    frontends::web::PageHost host;
    shownHost = &host;
    platform::Attach(*machine, host);
    const int code = shell::Main();
    cv_ended(code);
    return code;
}
