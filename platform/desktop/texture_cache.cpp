/*
 * Loads a picture once per path as an RGBA32 surface and a colour texture, and builds the gray
 * texture from the kept surface when first asked. Get and GetGray both go through Load, so either
 * may be the one that reads the file. The cache has to be destroyed before its renderer, to which
 * the textures belong.
 */
#include "platform/desktop/texture_cache.h"

#include <SDL_image.h>

#include "platform/engine/asset_files.h"
#include "platform/engine/log.h"

namespace ly {
namespace {
// Pictures are scaled to the window's pixels; filtering keeps their edges smooth.
void Smooth(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [path, e] : _entries) {
        if (e.color) SDL_DestroyTexture(e.color);
        if (e.gray) SDL_DestroyTexture(e.gray);
        if (e.surface) SDL_FreeSurface(e.surface);
    }
}

TextureCache::Entry& TextureCache::Load(const std::string& path) {
    auto it = _entries.find(path);
    if (it != _entries.end()) return it->second;
    // The entry goes in before loading, so a failed picture stays as an empty one and is not read
    // or warned about again.
    Entry& e = _entries[path];
    SDL_Surface* loaded = IMG_Load(AssetFiles::Resolve(path).c_str());
    if (!loaded) {
        Log::Warning("Cannot load picture " + path + ": " + IMG_GetError());
        return e;
    }
    e.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!e.surface) return e;
    e.color = SDL_CreateTextureFromSurface(_renderer, e.surface);
    if (e.color) Smooth(e.color);
    return e;
}

SDL_Texture* TextureCache::Get(const std::string& path) { return Load(path).color; }

SDL_Texture* TextureCache::GetGray(const std::string& path) {
    Entry& e = Load(path);
    if (e.gray || !e.surface) return e.gray;
    SDL_Surface* gray = SDL_DuplicateSurface(e.surface);
    if (!gray) return nullptr;
    SDL_LockSurface(gray);
    for (int y = 0; y < gray->h; ++y) {
        // Rows are pitch bytes apart, which can be more than w * 4.
        auto* row = static_cast<Uint8*>(gray->pixels) + y * gray->pitch;
        for (int x = 0; x < gray->w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32 is r, g, b, a in memory order
            // The weights add up to 1000, so the result stays within 0 to 255: white stays 255 and
            // pure red gives 255 * 299 / 1000 = 76. Alpha is left as it was.
            auto luma = static_cast<Uint8>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
            p[0] = p[1] = p[2] = luma;
        }
    }
    SDL_UnlockSurface(gray);
    e.gray = SDL_CreateTextureFromSurface(_renderer, gray);
    SDL_FreeSurface(gray);
    if (e.gray) Smooth(e.gray);
    return e.gray;
}

}  // namespace ly
