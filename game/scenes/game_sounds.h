#pragma once
// The game scene's sound effects: a chink for every coin that lands, a fanfare when a board is
// cleared. Bound to hooks the features already raise; the buttons' click is their shared press
// effect (see ui_factory).

namespace ly {
class LevelGenerator;
namespace Ui {
class GoldView;
}
}  // namespace ly

namespace ly::game {

void AddGameSounds(LevelGenerator& generator, Ui::GoldView& goldView);

}  // namespace ly::game
