#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/openal_audio.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/system_url_opener.h"
#include "platform/desktop/window_input.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/engine_loop.h"
#include "platform/engine/screen.h"

#if defined(__SANITIZE_ADDRESS__)
// With a desktop session, SDL loads libdbus, which keeps a buffer that only dbus_shutdown() frees;
// SDL leaves that call to the program, and nothing of ours uses the bus library. Defined here, the
// suppression goes with every program that opens a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace ly {
namespace {
// A long stall (a dragged window, a debugger) must not become one huge game step.
constexpr float kMaxFrameSeconds = 1.f / 3;
constexpr Uint32 kPausedWaitMs = 100;
}  // namespace

struct DesktopHost::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    WindowInput input;
    OpenAlAudio audio;
    ScreenMapping mapping;
    DrawList shown;  // what is on screen
    bool stale = true;

    ~Impl() {
        if (Audio::Backend() == &audio) Audio::SetBackend(nullptr);
        scene.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

DesktopHost::DesktopHost(Options options) : _options(std::move(options)) {}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::Open() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "linkyard: cannot start the video system: %s\n", SDL_GetError());
        return false;
    }
    _impl = std::make_unique<Impl>();
    // Fit a portrait window on the desktop, keeping the screen's aspect.
    SDL_DisplayMode mode{};
    int height = _options.logicalHeight / 2 + _options.logicalHeight / 8;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0)
        height = std::min(_options.logicalHeight, mode.h * 85 / 100);
    int width = height * _options.logicalWidth / _options.logicalHeight;
    _impl->window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_impl->window) {
        std::fprintf(stderr, "linkyard: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_impl->window, _options.logicalWidth / 4, _options.logicalHeight / 4);
    if (SDL_Surface* icon = IMG_Load(AssetFiles::Resolve(_options.icon).c_str())) {
        SDL_SetWindowIcon(_impl->window, icon);
        SDL_FreeSurface(icon);
        _hasIcon = true;
    } else {
        std::fprintf(stderr, "linkyard: cannot load the window icon %s: %s\n", _options.icon.c_str(),
                     IMG_GetError());
    }
    _impl->renderer =
        SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->renderer) {
        std::fprintf(stderr, "linkyard: cannot create a renderer: %s\n", SDL_GetError());
        return false;
    }
    _impl->scene = std::make_unique<SceneRenderer>(_impl->renderer);
    Screen::SetSize(_options.logicalWidth, _options.logicalHeight);
    if (_impl->audio.Open()) Audio::SetBackend(&_impl->audio);
    Application::SetUrlOpener(OpenUrlInSystemBrowser);
    SDL_StopTextInput();  // on only while the on-screen keyboard is open
    return true;
}

void DesktopHost::Run() {
    if (!_impl) return;
    double last = double(SDL_GetPerformanceCounter());
    for (int frame = 0; _options.maxFrames < 0 || frame < _options.maxFrames;) {
        if (RunOneFrame(last)) ++frame;
        if (_impl->input.CloseRequested() || Application::QuitRequested()) return;
    }
}

// One pass of the window loop; false when the app is paused and no frame ran.
bool DesktopHost::RunOneFrame(double& last) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(_impl->window, &ww, &wh);
    SDL_GetRendererOutputSize(_impl->renderer, &ow, &oh);
    _impl->mapping = ScreenMapping::Fit(ow, oh, ww, wh, Screen::Width(), Screen::Height());
    _impl->input.SetMapping(_impl->mapping, ww, wh);

    auto idle = [] { return Application::IsPaused() && !Application::RunInBackground(); };
    SDL_Event e;
    if (idle() && SDL_WaitEventTimeout(&e, kPausedWaitMs)) _impl->input.Handle(e);
    while (SDL_PollEvent(&e)) _impl->input.Handle(e);
    _impl->audio.PauseAll(idle());
    const double frequency = double(SDL_GetPerformanceFrequency());
    double now = double(SDL_GetPerformanceCounter());
    if (idle() || _impl->input.CloseRequested()) {
        last = now;  // time spent in the background is no frame time
        return false;
    }
    float delta = std::min(kMaxFrameSeconds, float((now - last) / frequency));
    last = now;
    EngineLoop::RunFrame(delta);
    if (IAudioBackend* audio = Audio::Backend()) audio->Pump();
    _impl->input.SyncTextInput();
    Present();
    int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    double spent = (double(SDL_GetPerformanceCounter()) - now) / frequency;
    if (spent < 1.0 / fps) SDL_Delay(Uint32((1.0 / fps - spent) * 1000));
    return true;
}

void DesktopHost::Present() {
    DrawList& frame = _impl->scene->Record(_impl->mapping.viewport);
    if (_impl->input.TakeRedrawRequest()) _impl->stale = true;
    if (!_impl->stale && frame == _impl->shown) return;
    frame.Replay(_impl->renderer);
    SDL_RenderPresent(_impl->renderer);
    std::swap(frame, _impl->shown);
    _impl->stale = false;
    ++_presented;
}

}  // namespace ly
