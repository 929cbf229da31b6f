// The one-page explanations of the series topic: the Ln series, the Exp series, and one page
// for Sin and Cos, each with its argument reduction. Each waits for one plain key (an extended
// key's scan code stays waiting for the caller) and leaves the whole screen cleared.
#pragma once

namespace help {

// Drawn over rows 1 to 19; rows 20 to 25 stay as they were while the page is shown.
void ShowLnExplanation();
void ShowExpExplanation();
// Covers the whole screen.
void ShowTrigExplanation();

} // namespace help
