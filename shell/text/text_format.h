#pragma once
// Fills the numbered placeholders of a localised text: "{0}" takes the first value, "{1}" the
// second, and so on. Placeholders without a value are left as they are.

#include <initializer_list>
#include <string>

namespace ly {

std::string FormatText(std::string text, std::initializer_list<std::string> values);

}  // namespace ly
