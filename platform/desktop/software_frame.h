#pragma once
// A frame rendered with SDL's software renderer into a memory surface: no window, no display.
// Screenshots (--screenshot) and rendering tests use it. While it renders, the engine's screen is
// set to the frame's size, so layout is that of a window of this size.

#include <SDL.h>

#include <memory>
#include <string>

namespace ly {

class SceneRenderer;

class SoftwareFrame {
public:
    SoftwareFrame(int width, int height);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    bool Valid() const { return _renderer != nullptr; }
    void Render();
    // The pixel at (x, y) from the top-left.
    SDL_Color Pixel(int x, int y) const;
    bool SavePng(const std::string& path) const;

    // Renders the scene as it stands at the engine's screen size and writes it as a PNG.
    static bool Screenshot(const std::string& path);

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SceneRenderer> _scene;
};

}  // namespace ly
