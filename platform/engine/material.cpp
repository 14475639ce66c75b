/*
 * Looks up named shader values and pictures and copies materials; an unknown name gives an empty
 * result and adds no entry.
 */
#include "platform/engine/material.h"

namespace ly {

std::optional<float> ShaderValues::FindFloat(const std::string& name) const {
    auto it = _floats.find(name);
    if (it == _floats.end()) return std::nullopt;
    return it->second;
}

Sprite* Material::GetTexture(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(Name());
    copy->values = values;
    // Only the pointers are copied, so both materials refer to the same Sprite objects.
    copy->_textures = _textures;
    return copy;
}

}  // namespace ly
