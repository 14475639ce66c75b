#include "platform/desktop/desktop_host.h"

#include <SDL.h>

#include <cstdio>

#include "platform/engine/application.h"
#include "platform/engine/engine_loop.h"
#include "platform/engine/screen.h"

namespace ly {

struct DesktopHost::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

DesktopHost::DesktopHost(Options options) : _options(std::move(options)) {}

DesktopHost::~DesktopHost() {
    if (_impl) {
        if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
        if (_impl->window) SDL_DestroyWindow(_impl->window);
        delete _impl;
        SDL_Quit();
    }
}

bool DesktopHost::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "linkyard: cannot start the video system: %s\n", SDL_GetError());
        return false;
    }
    _impl = new Impl;
    // Fit a portrait window on the desktop, keeping the logical aspect.
    SDL_DisplayMode mode{};
    int height = _options.logicalHeight / 2 + _options.logicalHeight / 8;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) height = mode.h * 85 / 100;
    int width = height * _options.logicalWidth / _options.logicalHeight;
    _impl->window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_impl->window) {
        std::fprintf(stderr, "linkyard: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->renderer) {
        std::fprintf(stderr, "linkyard: cannot create a renderer: %s\n", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(_impl->renderer, _options.logicalWidth, _options.logicalHeight);
    Screen::SetSize(_options.logicalWidth, _options.logicalHeight);
    return true;
}

void DesktopHost::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; _options.maxFrames < 0 || frame < _options.maxFrames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                EngineLoop::SetPaused(true);
                return;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float delta = static_cast<float>((now - last) / frequency);
        last = now;
        EngineLoop::RunFrame(delta);
        if (Application::QuitRequested()) return;
        SDL_SetRenderDrawColor(_impl->renderer, 0xf4, 0xe9, 0xd8, 0xff);
        SDL_RenderClear(_impl->renderer);
        SDL_RenderPresent(_impl->renderer);
        int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        double budget = 1.0 / fps;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
}

}  // namespace ly
