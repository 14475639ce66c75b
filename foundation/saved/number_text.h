#pragma once
// The default text of a saved number, as a player-facing value shows it: the shortest digits that
// read back to the same number, in plain notation from 1E-05 up to 1E+15 and in exponent notation
// ("1E+15", "1.5E-07") outside that range.

#include <string>

namespace ly {

std::string DefaultNumberText(double value);
std::string DefaultNumberText(float value);

}  // namespace ly
