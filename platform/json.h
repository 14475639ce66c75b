#pragma once
// The JSON DOM every feature uses: read with Json::parse, write with dump().

#include <nlohmann/json.hpp>

namespace ly {
using Json = nlohmann::json;
}  // namespace ly
