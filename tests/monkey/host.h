// The monkey's host: the headless host's script and clock, watching the program as it runs.
// It counts the keys read, looks at every picture the program hands over for a title that
// left its row (the text screen scrolled), notes when the main menu shows again, and stops a
// program that lets a due key wait for ten minutes of program time.
#pragma once

#include <cstdint>
#include <string>

#include "frontends/headless/script_host.h"

namespace monkey {

// The exit code the program is ended with when the host stops it.
constexpr int StoppedCode = 250;
// Program time a due key may wait before the host stops the program: far beyond any pause of
// the animations, which read keys between their steps.
constexpr std::int64_t MaxKeyGapMs = 10LL * 60 * 1000;

class MonkeyHost : public frontends::headless::ScriptHost {
public:
    explicit MonkeyHost(frontends::session::ScriptItems items);

    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    void Sleep(int delayMs) override;
    int ExitRequested() override;
    void Present(const platform::Display& display) override;

    int KeysRead() const { return keysRead_; }
    // Keys read from the start until the main menu showed again after the first topic.
    int KeysBeforeMenu() const { return keysBeforeMenu_; }
    // The last key was read while the main menu showed (so the program may end by itself).
    bool LastKeyInMenu() const { return lastKeyInMenu_; }
    // The first title seen off its row, as "TITLE on row R", or "".
    const std::string& TitleFault() const { return titleFault_; }
    // Why the host stopped the program, or "".
    const std::string& Stopped() const { return stopped_; }

private:
    void KeyRead();
    void CheckGap();

    int keysRead_ = 0;
    int keysBeforeMenu_ = -1;
    bool menuShown_ = false;
    bool lastKeyInMenu_ = false;
    bool seenMenu_ = false;
    bool leftMenu_ = false;
    std::int64_t lastKeyAt_ = 0;
    std::string titleFault_;
    std::string stopped_;
};

// The first known title on a row of the text screen other than its own, as "TITLE on row R";
// "" when every title shown is in place.
std::string MisplacedTitle(const platform::Display& display);
// The text screen shows the main menu.
bool ShowsMainMenu(const platform::Display& display);

} // namespace monkey
