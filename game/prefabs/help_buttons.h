#pragma once
// The main game's help buttons (hint and shuffle) with their stock badges, the idle detector that
// makes them pulse and the auto-player, all told of every new board by the level generator.
// Content: content/help.json.

#include "connect/levels/level_generator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly::game {

// Returns the canvas, inactive.
GameObject* BuildHelpButtons(Scene& scene, LevelGenerator& generator);

}  // namespace ly::game
