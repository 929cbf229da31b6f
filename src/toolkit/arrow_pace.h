// The pace of the sorting and searching animations: a base pause that starts at 14000 div
// SpeedRating ms and moves by a quarter of that with the arrow keys between steps; F1 stops a
// run. The keys are looked at only where an animation polls them.
#pragma once

namespace toolkit {

constexpr int MaxPauseMs = 32767; // the pause is a 16-bit quantity

struct ArrowPace {
    int pauseMs = 0; // the base pause; every step waits it or a fraction of it
    int stepMs = 1;  // what one arrow press adds or removes
};

// The pace a run starts with: 14000 div SpeedRating ms, changed in steps of a quarter of that,
// but at least 1 ms (a rating above 3500 would make the step 0 and the arrows useless).
ArrowPace InitialArrowPace();

// Takes at most one waiting key. Down adds a step (up to MaxPauseMs), Up removes one (not
// below 0), F1 returns true (stop). Ordinary and other extended keys are read and dropped.
bool PollArrowKeys(ArrowPace& pace);

// The speed figure: 9 - pauseMs div stepMs; 9 at pause 0, below 0 for long pauses.
int SpeedFigure(const ArrowPace& pace);

// Reads and drops every key that is waiting.
void DiscardWaitingKeys();

} // namespace toolkit
