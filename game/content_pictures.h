#pragma once
// Content files name pictures from the repository root ("assets/pictures/..."); sprites are loaded
// by their path under the assets folder.

#include <string>

#include "platform/engine/sprite.h"

namespace ly::game {

std::string UnderAssets(const std::string& path);
// The picture a content file names; nullptr for an empty name.
Sprite* ContentPicture(const std::string& path);

}  // namespace ly::game
