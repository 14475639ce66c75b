#pragma once
// The special couple in the main game: the manager on the board in play and the info bar that shows
// the offer's prize and countdown; tapping the offer unlocks it after a rewarded advert.
// Content: content/special.json.

#include "connect/levels/level_generator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly::game {

// Returns the bar's canvas, inactive.
GameObject* BuildSpecialCoupleBar(Scene& scene, LevelGenerator& generator);

}  // namespace ly::game
