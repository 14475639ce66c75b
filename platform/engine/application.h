#pragma once
// App-wide settings and the app's lifecycle as the game sees them.

#include <functional>
#include <string>

namespace ly {

class Application {
public:
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    static bool MultiTouchEnabled() { return _multiTouch; }
    static void SetMultiTouchEnabled(bool on) { _multiTouch = on; }
    static bool RunInBackground() { return _runInBackground; }
    static void SetRunInBackground(bool on) { _runInBackground = on; }
    static bool IsDebugBuild();

    // Where stores keep their files. Set by the host (--data-dir, or the XDG data folder).
    static const std::string& PersistentDataPath() { return _dataPath; }
    static void SetPersistentDataPath(std::string path) { _dataPath = std::move(path); }
    // $XDG_DATA_HOME/linkyard, or ~/.local/share/linkyard.
    static std::string DefaultDataPath();

    // Hands the link to the system's opener; false (and a warning) when it could not be opened.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener) {
        _urlOpener = std::move(opener);
    }

    // Asks the host to end the app after this frame.
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static bool IsPaused() { return _paused; }

    // Host side.
    static void SetPaused(bool paused) { _paused = paused; }
    static void Reset();

private:
    static inline int _targetFrameRate = -1;
    static inline bool _multiTouch = true;
    static inline bool _runInBackground = false;
    static inline bool _quitRequested = false;
    static inline bool _paused = false;
    static inline std::string _dataPath;
    static inline std::function<bool(const std::string&)> _urlOpener;
};

}  // namespace ly
