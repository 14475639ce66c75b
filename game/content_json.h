#pragma once
// A content file of the game as JSON: an object, or an empty one (with the error logged) when the
// file is missing or broken, so that every value falls back to its default.

#include <string>

#include "platform/json.h"

namespace ly::game {

Json ReadContent(const std::string& relative);

}  // namespace ly::game
