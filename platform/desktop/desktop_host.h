#pragma once
// The desktop host: a resizable portrait SDL2 window that drives the engine loop at the target
// frame rate, draws the scene at the window's full pixel density, turns window events into
// fingers, the back key and app pause, and plays sound through OpenAL. Run returns when the player
// closes the window, the game quits or the frame limit is reached; the caller then pauses the app
// so stores are written. A frame is drawn and presented only when it differs from the one on
// screen, so a still board costs the game logic and nothing more.

#include <memory>
#include <string>

namespace ly {

class DesktopHost {
public:
    struct Options {
        std::string title = "Linkyard";
        std::string icon = "pictures/skins/fruits/watermelon.png";  // under the assets folder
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
    void Run();
    // Frames that reached the screen: a frame that would look like the one shown is not drawn.
    long PresentedFrames() const { return _presented; }

private:
    struct Impl;
    bool RunOneFrame(double& lastCounter);
    void Present();

    Options _options;
    std::unique_ptr<Impl> _impl;
    long _presented = 0;
};

}  // namespace ly
