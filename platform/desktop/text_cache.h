#pragma once
// Rendered text for one SDL renderer: fonts opened with SDL2_ttf once per file and outline, and white
// text textures (tinted when drawn) and text sizes kept while they are used. Entries not used for a
// while are dropped at the end of a frame, so changing counters do not pile up textures. Resizing a
// face drops its glyphs, so a size measured afresh each frame would cost a font load each frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace ly {

struct TextRequest {
    std::string font;  // under the assets folder
    int pixelSize = 16;
    int outline = 0;    // pixels; the texture is larger by twice this
    int wrapWidth = 0;  // pixels; 0 keeps one line per line break
    int wrapAlign = 0;  // TTF_WRAPPED_ALIGN_*
    std::string text;
    auto Key() const { return std::tie(font, pixelSize, outline, wrapWidth, wrapAlign, text); }
    bool operator<(const TextRequest& o) const { return Key() < o.Key(); }
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empty (no texture) for empty text or a font that cannot be opened.
    TextTexture Get(const TextRequest& request);
    // Width and height the text would take, in pixels.
    bool Measure(const std::string& font, int pixelSize, const std::string& text, int& width, int& height);
    // Drops textures not used in the last `frames` frames.
    void EndFrame(int frames = 90);

private:
    TTF_Font* Font(const std::string& path, int pixelSize, int outline);

    SDL_Renderer* _renderer;
    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::map<std::pair<std::string, int>, OpenFont> _fonts;  // by file and outline
    struct Entry {
        TextTexture text;
        long lastUsed = 0;
    };
    std::map<TextRequest, Entry> _texts;
    struct Size {
        int width = 0;
        int height = 0;
        bool ok = false;
        long lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, std::string>, Size> _sizes;  // by font, pixel size, text
    long _frame = 0;
};

}  // namespace ly
