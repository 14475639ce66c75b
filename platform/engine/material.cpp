#include "platform/engine/material.h"

namespace ly {

std::optional<float> ShaderValues::FindFloat(const std::string& name) const {
    auto it = _floats.find(name);
    if (it == _floats.end()) return std::nullopt;
    return it->second;
}

}  // namespace ly
