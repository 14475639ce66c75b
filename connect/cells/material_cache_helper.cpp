/*
 * Looks up the sprite's map slot by pointer and fills it with a textured copy when empty.
 */
#include "connect/cells/material_cache_helper.h"

namespace ly {

Material* MaterialCacheHelper::GetMaterial(Sprite* picture) {
    auto& cached = _dictionary[picture];
    if (!cached) {
        cached = (template_ ? *template_ : _fallbackTemplate).Copy();
        cached->SetTexture(kMainTexture, picture);
    }
    return cached.get();
}

}  // namespace ly
