/*
 * Draws the scene into a surface in memory with SDL's software renderer, so it can be read by
 * pixel or saved without a window. Screenshot does all of this on a temporary frame of the
 * screen's size.
 */
#include "platform/desktop/software_frame.h"

#include <SDL_image.h>

#include "platform/desktop/scene_renderer.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"

namespace ly {

SoftwareFrame::SoftwareFrame(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(std::string("Cannot create a software renderer: ") + SDL_GetError());
        return;
    }
    _scene = std::make_unique<SceneRenderer>(_renderer);
}

SoftwareFrame::~SoftwareFrame() {
    // Tears down in reverse order of creation: the scene was built on the renderer, and the
    // renderer draws into the surface.
    _scene.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void SoftwareFrame::Render() {
    if (!_renderer) return;
    int width = Screen::Width(), height = Screen::Height();
    // The screen takes the frame's size while drawing and gets its old size back below.
    Screen::SetSize(_surface->w, _surface->h);
    _scene->Draw({0, 0, _surface->w, _surface->h});
    SDL_RenderPresent(_renderer);
    Screen::SetSize(width, height);
}

SDL_Color SoftwareFrame::Pixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
    // RGBA32 stores the bytes as red, green, blue, alpha on every platform; rows are pitch bytes
    // apart, which may exceed width * 4.
    const auto* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool SoftwareFrame::SavePng(const std::string& path) const {
    if (!_surface) return false;
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        Log::Error("Cannot save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool SoftwareFrame::Screenshot(const std::string& path) {
    SoftwareFrame frame(Screen::Width(), Screen::Height());
    if (!frame.Valid()) return false;
    frame.Render();
    return frame.SavePng(path);
}

}  // namespace ly
