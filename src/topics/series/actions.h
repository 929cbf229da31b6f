// A function screen's action loop: its key line, the explanation pages and the calculations.
#pragma once

#include "toolkit/action_bar.h"
#include "topics/series/form.h"
#include "topics/series/series.h"

namespace topics::series {

// The explanation page of a SeriesKind; the screen is cleared afterwards.
void ShowExplanation(int kind);

// Row 25 shows Esc Exit, Alt-H Help, Alt-C Corrections, Alt-S Series. Alt-S calculates,
// Alt-H shows the page, until Esc (Leave, without a question) or Alt-C (Corrections).
toolkit::ActionEnd RunActionLoop(const FunctionScreen& screen, const SeriesInput& input);

} // namespace topics::series
