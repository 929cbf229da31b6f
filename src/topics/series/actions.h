// A function screen's action loop: its key line, the explanation pages and the calculations.
#pragma once

#include "topics/series/form.h"
#include "topics/series/series.h"

namespace topics::series {

enum class ActionEnd { Leave, Corrections };

// Row 25 of the passed form: Esc Exit, Alt-H Help, Alt-C Corrections, Alt-S Series.
void ShowActionKeys();
// The explanation page of a SeriesKind; the screen is cleared afterwards.
void ShowExplanation(int kind);

// Alt-S calculates, Alt-H shows the page, until Esc (Leave) or Alt-C (Corrections).
ActionEnd RunActionLoop(const FunctionScreen& screen, const SeriesInput& input);

} // namespace topics::series
