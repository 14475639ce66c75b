/*
 * Turns text requests into textures and sizes, each looked up in a map first and made only on a
 * miss. Both paths get their face from Font. A lookup stamps its entry with the current frame
 * number; EndFrame advances that number and drops entries whose stamp has fallen too far behind.
 * Fonts stay open until the cache is destroyed, which has to happen before the renderer goes, as
 * the textures belong to it.
 */
#include "platform/desktop/text_cache.h"

#include "platform/engine/asset_files.h"
#include "platform/engine/log.h"

namespace ly {

TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, e] : _texts)
        if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    for (auto& [key, font] : _fonts)
        if (font.font) TTF_CloseFont(font.font);
}

TTF_Font* TextCache::Font(const std::string& path, int pixelSize, int outline) {
    auto key = std::make_pair(path, outline);
    auto it = _fonts.find(key);
    if (it == _fonts.end()) {
        OpenFont font{TTF_OpenFont(AssetFiles::Resolve(path).c_str(), pixelSize), pixelSize};
        if (!font.font)
            Log::Warning("Cannot open font " + path + ": " + TTF_GetError());
        else if (outline > 0)
            TTF_SetFontOutline(font.font, outline);
        // A font that failed to open is stored as null too, so it is tried and warned about once
        // per file and outline.
        it = _fonts.emplace(key, font).first;
    }
    // One face per file and outline, resized on demand: a zooming popup passes through many sizes.
    OpenFont& font = it->second;
    // The stored size changes only when the resize worked, so a failed one is tried again on the
    // next call.
    if (font.font && font.pixelSize != pixelSize && TTF_SetFontSize(font.font, pixelSize) == 0)
        font.pixelSize = pixelSize;
    return font.font;
}

bool TextCache::Measure(const std::string& font, int pixelSize, const std::string& text, int& width,
                        int& height) {
    auto [it, added] = _sizes.try_emplace({font, pixelSize, text});
    Size& size = it->second;
    size.lastUsed = _frame;
    if (added) {
        // Measured with the plain face, so an outline's extra pixels are not counted.
        TTF_Font* f = Font(font, pixelSize, 0);
        size.ok = f && TTF_SizeUTF8(f, text.c_str(), &size.width, &size.height) == 0;
    }
    width = size.width;
    height = size.height;
    return size.ok;
}

TextTexture TextCache::Get(const TextRequest& request) {
    if (request.text.empty()) return {};
    auto it = _texts.find(request);
    if (it != _texts.end()) {
        it->second.lastUsed = _frame;
        return it->second.text;
    }
    Entry entry;
    entry.lastUsed = _frame;
    if (TTF_Font* font = Font(request.font, request.pixelSize, request.outline)) {
        SDL_Color white{255, 255, 255, 255};
        // The alignment is state of the shared face, so it has to be set before each render.
        TTF_SetFontWrappedAlign(font, request.wrapAlign);
        // The wrapped renderer also honours line breaks, so it serves multi-line labels too.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white,
                                                              static_cast<Uint32>(request.wrapWidth));
        if (surface) {
            entry.text = {SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h};
            if (entry.text.texture) SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    // Failures are stored as well, without a texture, so the same request is not rendered again
    // while it stays in use.
    _texts.emplace(request, entry);
    return entry.text;
}

void TextCache::EndFrame(int frames) {
    ++_frame;
    for (auto it = _texts.begin(); it != _texts.end();) {
        // With the default 90, text last used in frame 10 stays while _frame is up to 100 (100 -
        // 10 is not over 90) and goes at 101.
        if (_frame - it->second.lastUsed > frames) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_sizes, [&](const auto& entry) { return _frame - entry.second.lastUsed > frames; });
}

}  // namespace ly
