// The page's program: the virtual PC with the browser's Host under a session, one session after
// another (the page's start, a link, a dropped file), and the functions the page exports: the
// screen reader's switch, the session's text once the program has ended, and for its tests the
// screen as the headless host dumps it and whether a key is awaited.
#include <emscripten.h>

#include <memory>
#include <string>

#include "frontends/capture/dump.h"
#include "frontends/session/instances.h"
#include "frontends/session/script.h"
#include "frontends/session/session_host.h"
#include "frontends/web/page_host.h"
#include "platform/machine.h"
#include "shell/shell.h"

extern "C" {
// page.js and page_session.js: the program ended; the session to play (its length, its text,
// taken), or none; a session to play that does not parse; the session's text, to copy or save.
void cv_ended(int code);
int cv_session_length();
void cv_session_take(char* text, int size);
void cv_session_refused(const char* why);
void cv_session_text(const char* text);
// Waits until the page opens another session (Asyncify).
void cv_await_session();
}

namespace {
frontends::web::PageHost* shownHost = nullptr;
std::string endedSession; // the session's text once its program has ended

// The session the page asks to play, parsed; null for none, or for one that does not parse,
// which the page is told of (the program then starts as it does without one).
std::unique_ptr<frontends::session::ScriptItems> TakeSession() {
    const int length = cv_session_length();
    if (length < 0) {
        return nullptr;
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    cv_session_take(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    frontends::session::ParsedScript parsed = frontends::session::ParseScript(text);
    if (!parsed.error.empty()) {
        cv_session_refused(parsed.error.c_str());
        return nullptr;
    }
    return std::make_unique<frontends::session::ScriptItems>(std::move(parsed.items));
}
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

EMSCRIPTEN_KEEPALIVE int cv_playing() { return shownHost && shownHost->Playing() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* cv_ended_session() { return endedSession.c_str(); }

// The screen reader's checkbox and key: on (1) or off (0).
EMSCRIPTEN_KEEPALIVE void cv_reader(int on) {
    if (shownHost) {
        shownHost->SetReader(on != 0);
    }
}
}

int main() {
    namespace session = frontends::session;
    auto machine = std::make_unique<platform::Machine>(); // large display memory: off the stack
    frontends::web::PageHost host;
    shownHost = &host;
    for (bool first = true;; first = false) {
        if (!first) {
            platform::ResetMachine(*machine);
        }
        host.Begin(TakeSession());
        session::SessionOptions options;
        options.save = [](const std::string& text) { cv_session_text(text.c_str()); };
        session::SessionHost sessionHost(host, options);
        try {
            const int code = session::RunInstances(*machine, sessionHost, &shell::Main);
            endedSession = sessionHost.Text();
            cv_ended(code);
            cv_await_session();
        } catch (const frontends::web::NewSession&) {
            host.ToneOff(); // the instance ended inside a wait: a fresh one plays the new session
        }
        endedSession.clear();
    }
}
