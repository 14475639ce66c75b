/*
 * Binds two sound effects to events the features raise: one for a cleared level, one for a change
 * of the shown gold.
 */
#include "game/scenes/game_sounds.h"

#include "connect/levels/level_generator.h"
#include "foundation/ui/gold_view.h"
#include "game/game_services.h"

namespace ly::game {

namespace {

// The clip is loaded once, when the effect is bound, and the returned function only plays it. It
// keeps plain pointers, so the event object and the clip must outlive the binding.
std::function<void()> Effect(const std::string& file) {
    SoundManagerEvent* sound = Services().soundManagerEvent;
    AudioClip* clip = AudioClip::Load(file);
    return [sound, clip] { sound->PlayEffect(clip); };
}

}  // namespace

void AddGameSounds(LevelGenerator& generator, Ui::GoldView& goldView) {
    generator.eventLevelCleared.Bind(Effect("sounds/level_clear.wav"));
    goldView.onGoldChanged.Bind(Effect("sounds/coin.wav"));
}

}  // namespace ly::game
