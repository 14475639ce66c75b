#pragma once
// Scene 0: the title, a tip and a progress bar while the shell settles, then the game scene.

#include "platform/engine/scene.h"

namespace ly::game {

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

void BuildLoadingScene(Scene& scene);

}  // namespace ly::game
