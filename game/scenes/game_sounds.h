#pragma once
// The game scene's sound effects: a click for every button, a chink for every coin that lands, a
// fanfare when a board is cleared. Bound to hooks the features already raise.

#include <vector>

#include "platform/engine.h"

namespace ly {
class LevelGenerator;
namespace Ui {
class GoldView;
}
}  // namespace ly

namespace ly::game {

void AddGameSounds(LevelGenerator& generator, Ui::GoldView& goldView, const std::vector<GameObject*>& canvases);

}  // namespace ly::game
