#pragma once
// The hand pointer that shows a new player a move on the board, at most three times.

#include "connect/levels/level_generator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly::game {

// Returns the tutorial's node, inactive.
GameObject* BuildBoardTutorial(Scene& scene, LevelGenerator& generator);

}  // namespace ly::game
