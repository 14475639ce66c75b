/*
 * Works out the default data folder, passes links to the installed opener and puts the app-wide
 * settings back to their starting values.
 */
#include "platform/engine/application.h"

#include <cstdlib>

#include "platform/engine/log.h"

namespace ly {

bool Application::IsDebugBuild() {
#ifdef LINKYARD_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

// A variable set to an empty string counts as unset; with neither usable, the folder is relative
// to the working directory.
std::string Application::DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/linkyard";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/linkyard";
    return ".linkyard";
}

bool Application::OpenURL(const std::string& url) {
    if (!_urlOpener) {
        Log::Warning("No URL opener installed; not opening " + url);
        return false;
    }
    if (_urlOpener(url)) return true;
    Log::Warning("Could not open " + url);
    return false;
}

// The persistent data path is not touched.
void Application::Reset() {
    _targetFrameRate = -1;
    _multiTouch = true;
    _runInBackground = false;
    _quitRequested = false;
    _paused = false;
    _urlOpener = nullptr;
}

}  // namespace ly
