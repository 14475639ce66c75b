#pragma once
// Reads one JSON document of the content folder; a missing or broken one is logged and read as an
// empty object, so every value falls back to its default.

#include <string>

#include "platform/json.h"

namespace ly::game {

Json ReadContent(const std::string& relative);

}  // namespace ly::game
