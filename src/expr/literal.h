// Conversion of a literal's text to a single real, the same under every locale.
#pragma once

#include <string_view>

namespace expr {

// Accepts [digits][.[digits]][E[+|-]digits] with at least one digit or the point before the
// exponent, and stores the nearest single (INF beyond the single range, 0 below it).
// Returns false, leaving value alone, for any other text.
bool ConvertLiteral(std::string_view text, float& value);

} // namespace expr
