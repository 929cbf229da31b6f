// Time of day, the random generator and the maths and conversion helpers the program shares.
#pragma once

#include <optional>
#include <string_view>

#include "platform/host.h"

namespace platform {

TimeOfDay ReadClock();
void Randomize(); // seeds from the time of day (or the host's fixed seed)
void SeedRandom(unsigned seed);
int RandomBelow(int n); // 0..n-1; 0 when n <= 0

// Converts text to a number whatever the process's locale: an optional sign, digits with an
// optional point, an optional exponent; surrounding blanks allowed. nullopt otherwise.
std::optional<double> TextToReal(std::string_view text);
std::optional<long> TextToInt(std::string_view text);
// The same forms rounded once to the nearest single; nullopt also when the value lies beyond
// the single range (it would become infinite).
std::optional<float> TextToSingle(std::string_view text);

} // namespace platform
