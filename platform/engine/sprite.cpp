/*
 * Makes sprites and files them in the asset registry under names built from their path or size, so
 * Load can find an earlier sprite for the same path.
 */
#include "platform/engine/sprite.h"

#include <cstdio>

#include "platform/engine/asset_files.h"
#include "platform/engine/log.h"

namespace ly {

Sprite* Sprite::Load(const std::string& path) {
    if (auto* existing = AssetRegistry::Find<Sprite>("sprite:" + path)) return existing;
    auto& sprite = AssetRegistry::Create<Sprite>("sprite:" + path);
    sprite.path = path;
    // The sprite is registered before its size is read, so a failed read still leaves an entry,
    // and later loads of that path return it without another warning.
    if (auto size = ReadPngSize(AssetFiles::Resolve(path)))
        sprite.pixelSize = {float(size->width), float(size->height)};
    else
        Log::Warning("Sprite picture not found or not a PNG: " + path);
    return &sprite;
}

Sprite* Sprite::Plain(Vector2 pixelSize) {
    char name[64];
    std::snprintf(name, sizeof name, "sprite:plain:%gx%g", pixelSize.x, pixelSize.y);
    auto& sprite = AssetRegistry::Create<Sprite>(name);
    sprite.pixelSize = pixelSize;
    return &sprite;
}

}  // namespace ly
