// The toolkit's shared state as one: the screen metrics, the speed rating and the text cursor
// saved across a trip to the graphics screen.
#pragma once

namespace toolkit {

// Back to the values at program start: the VGA metrics, the lowest speed rating, the saved
// cursor at (1, 1). Tests call it so that no case sees what an earlier one left behind.
void ResetToolkitState();

} // namespace toolkit
