#pragma once
// The short texts the score table shows: names cut to fit a row and scores with thousands
// separators.

#include <string>

namespace ly::Util {

// Longer than `count` characters (UTF-8 code points): the first count - 1 followed by "...".
std::string TruncateName(const std::string& name, int count);
// "1,234,567": no decimals, `separator` (the language's: a comma in English) every three digits.
std::string FormatThousands(long long value, const std::string& separator = ",");

}  // namespace ly::Util
