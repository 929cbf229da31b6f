// The monkey host's watching: keys counted as they are read, pictures looked at as they are
// handed over, and a stop for a program that no longer reads its keys.
#include "monkey/host.h"

#include <string_view>

#include "platform/display.h"

namespace monkey {

namespace {

struct Title {
    std::string_view text;
    int row;
};

// The titles of the program's text screens and the rows they are written on: a scrolled
// screen moves them up.
constexpr Title Titles[] = {
    {"Calvantor", 3},
    {"Ver 1.3", 6},
    {"R O O T S   O F   N O N   L I N E A R   E Q U A T I O N S", 4},
    {"N U M E R I C A L    I N T E G R A T I O N", 4},
    {"SOLUTIONS TO FIRST DEGREE ORDINARY DIFFERENTIAL EQUATIONS", 4},
    {"SOLUTIONS  TO  SYSTEMS  OF  LINEAR  EQUATIONS", 2},
    {"Power Series For Functions Approximations", 3},
    {"N A T U R A L   L O G A R I T H M", 3},
    {"E X P O N E N T I A L", 3},
    {"S I N E", 3},
    {"ROOT HELP", 1},
    {"INTEGRATION HELP", 1},
    {"DIFFERENTIAL HELP", 1},
};

std::string RowText(const platform::Display& display, int row) {
    std::string text(platform::TextCols, ' ');
    for (int col = 0; col < platform::TextCols; ++col) {
        text[col] = static_cast<char>(display.text[row - 1][col].ch);
    }
    return text;
}

} // namespace

std::string MisplacedTitle(const platform::Display& display) {
    if (display.mode != platform::Mode::Text) {
        return {};
    }
    for (int row = 1; row <= platform::TextRows; ++row) {
        const std::string text = RowText(display, row);
        for (const Title& title : Titles) {
            if (row != title.row && text.find(title.text) != std::string::npos) {
                return std::string(title.text) + " on row " + std::to_string(row);
            }
        }
    }
    return {};
}

bool ShowsMainMenu(const platform::Display& display) {
    return display.mode == platform::Mode::Text &&
           RowText(display, 3).find("Calvantor") != std::string::npos &&
           RowText(display, 6).find("Ver 1.3") != std::string::npos;
}

MonkeyHost::MonkeyHost(frontends::session::ScriptItems items) : ScriptHost(std::move(items)) {}

void MonkeyHost::KeyRead() {
    ++keysRead_;
    lastKeyAt_ = NowMs();
    lastKeyInMenu_ = menuShown_;
}

void MonkeyHost::CheckGap() {
    if (stopped_.empty() && !ScriptDone() && NowMs() - lastKeyAt_ > MaxKeyGapMs) {
        stopped_ = "no key read for " + std::to_string((NowMs() - lastKeyAt_) / 1000) +
                   " s of program time at " + std::to_string(NowMs()) + " ms";
    }
}

bool MonkeyHost::PollKey(platform::KeyStroke& key) {
    const bool got = ScriptHost::PollKey(key);
    if (got) {
        KeyRead();
    }
    CheckGap();
    return got;
}

bool MonkeyHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    const bool got = ScriptHost::WaitKey(key, timeoutMs);
    if (got) {
        KeyRead();
    }
    CheckGap();
    return got;
}

void MonkeyHost::Sleep(int delayMs) {
    ScriptHost::Sleep(delayMs);
    CheckGap();
}

int MonkeyHost::ExitRequested() {
    return stopped_.empty() ? ScriptHost::ExitRequested() : StoppedCode;
}

void MonkeyHost::Present(const platform::Display& display) {
    ScriptHost::Present(display);
    if (titleFault_.empty()) {
        titleFault_ = MisplacedTitle(display);
    }
    menuShown_ = ShowsMainMenu(display);
    if (!menuShown_) {
        leftMenu_ = leftMenu_ || seenMenu_;
    } else if (leftMenu_ && keysBeforeMenu_ < 0) {
        keysBeforeMenu_ = keysRead_;
    } else {
        seenMenu_ = true;
    }
}

} // namespace monkey
