#pragma once
// Textures of picture files for one SDL renderer, loaded with SDL2_image on first use and kept by
// path. Each picture can also give a grayscale copy, made on first use, for the "_GrayAmount"
// shader value. A picture that fails to load is reported once and drawn as nothing.

#include <SDL.h>

#include <map>
#include <string>

namespace ly {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture under the assets folder, or nullptr.
    SDL_Texture* Get(const std::string& path);
    SDL_Texture* GetGray(const std::string& path);

private:
    struct Entry {
        SDL_Surface* surface = nullptr;  // RGBA32, kept to derive the gray copy
        SDL_Texture* color = nullptr;
        SDL_Texture* gray = nullptr;
    };
    Entry& Load(const std::string& path);

    SDL_Renderer* _renderer;
    std::map<std::string, Entry> _entries;
};

}  // namespace ly
