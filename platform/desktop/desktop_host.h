#pragma once
// The desktop host: a resizable portrait SDL2 window that drives the engine loop at the target
// frame rate, turns window events into fingers, the back key and app pause, and quits cleanly
// (pause first, so stores are written).

#include <string>

namespace ly {

class DesktopHost {
public:
    struct Options {
        std::string title = "Linkyard";
        int logicalWidth = 720;
        int logicalHeight = 1280;
        int maxFrames = -1;  // stop after this many frames (smoke runs); -1 runs until quit
    };

    explicit DesktopHost(Options options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // False when the window could not be opened; the reason went to stderr.
    bool Open();
    // Runs frames until the player closes the window or the game quits.
    void Run();

private:
    struct Impl;
    Options _options;
    Impl* _impl = nullptr;
};

}  // namespace ly
