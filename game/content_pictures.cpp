/*
 * Loads sprites by content path, an empty path meaning no picture.
 */
#include "game/content_pictures.h"
#include "platform/engine.h"

namespace ly::game {

std::string UnderAssets(const std::string& path) {
    const std::string prefix = "assets/";
    // Searching from 0 matches only a leading prefix: "assets/ui/a.png" becomes "ui/a.png".
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

Sprite* ContentPicture(const std::string& path) {
    return path.empty() ? nullptr : Sprite::Load(UnderAssets(path));
}

}  // namespace ly::game
