#pragma once
// The picture behind the board, from content/levels/backgrounds.json. Built inactive.

#include "connect/levels/background_view.h"
#include "platform/engine/scene.h"

namespace ly::game {

BackgroundView* BuildBackground(Scene& scene);

}  // namespace ly::game
