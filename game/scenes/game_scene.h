#pragma once
// Scene 1: the board with its background, the top bar, the popups and the toasts.

#include "platform/engine/scene.h"

namespace ly::game {

void BuildGameScene(Scene& scene);

}  // namespace ly::game
