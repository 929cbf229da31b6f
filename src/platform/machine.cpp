// The attached machine and host, and the hand-over of changed display memory.
#include "platform/machine.h"

#include <cassert>
#include <memory>

namespace platform {

namespace {
Machine* attachedMachine = nullptr;
Host* attachedHost = nullptr;
std::uint64_t presentedVersion = ~std::uint64_t{0};
} // namespace

void ResetMachine(Machine& machine) {
    // Made again in place: the display memory is too large for a temporary on the stack.
    std::destroy_at(&machine);
    std::construct_at(&machine);
}

void Attach(Machine& machine, Host& host) {
    attachedMachine = &machine;
    attachedHost = &host;
    presentedVersion = ~std::uint64_t{0};
}

Machine& Pc() {
    assert(attachedMachine != nullptr);
    return *attachedMachine;
}

Host& CurrentHost() {
    assert(attachedHost != nullptr);
    return *attachedHost;
}

void Touch() { ++Pc().display.version; }

void NoteOffScreen() { ++Pc().overruns.offScreen; }

void PresentIfChanged() {
    const Display& display = Pc().display;
    if (display.version != presentedVersion) {
        presentedVersion = display.version;
        CurrentHost().Present(display);
    }
}

} // namespace platform
