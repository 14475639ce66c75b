#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace linkyard::scores {

struct Target {
    std::string path;
    std::map<std::string, std::string> query;  // a key given twice keeps its first value
};

// Splits and percent-decodes a request target; nullopt for a malformed escape.
std::optional<Target> ParseTarget(std::string_view target);

bool IsValidUtf8(std::string_view text);
// Number of code points of valid UTF-8.
size_t Utf8Length(std::string_view text);

}  // namespace linkyard::scores
