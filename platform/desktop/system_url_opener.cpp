/*
 * Walks the folders of PATH for xdg-open on Linux, then hands the link to SDL and turns its
 * zero-on-success result into a bool.
 */
#include "platform/desktop/system_url_opener.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace ly {
namespace {

// Whether an executable of this name is on PATH.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream folders(path);
    // Empty entries, as in "/usr/bin::/bin", are skipped, not read as the current folder.
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace

bool OpenUrlInSystemBrowser(const std::string& url) {
#if defined(__linux__)
    if (!OnPath("xdg-open")) return false;
#endif
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace ly
