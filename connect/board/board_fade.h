#pragma once
// BoardFade: the board's fades. The pictures appear (or vanish) one tile after another, column by
// column or row by row, with a rising pop; a new fade stops the one running. The tiles stay on the
// board and can be tapped while their pictures are hidden.

#include <functional>
#include <vector>

#include "connect/cells/i_cell_store_view.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace ly {

class PopSoundPlayerEvent;

class BoardFade {
public:
    static constexpr float ShuffleFadeSeconds = 0.1f;
    static constexpr double FadePopSpacingSeconds = 0.05;

    // The fades run as routines of `runner`, the board, and stop with it. The pop is the board's field,
    // read as it stands at each step.
    BoardFade(Component& runner, ICellStoreView& store,
              PopSoundPlayerEvent* const& popSoundFadeInPlayerEvent);

    void ShowAnimationFadeIn(float timeEffect);
    // Fades out, runs callBackCenter, fades in, runs callBackEnd (either may be empty).
    void ShowAnimationFadeOutThenFadeIn(std::function<void()> callBackCenter,
                                        std::function<void()> callBackEnd);

private:
    // One fade animation's tiles in reveal order and the time of its last pop.
    struct FadeRun {
        std::vector<ICellView*> cells;
        double lastTimePlaySound = 0;
    };

    std::vector<ICellView*> FadeOrder();
    void StopEffect();
    Routine IeShowAnimationFadeIn(float timeEffect);
    Routine IeShowAnimationFadeOutThenFadeIn(std::function<void()> callBackCenter,
                                             std::function<void()> callBackEnd);
    Routine IeFadeIn(FadeRun* run, float timeEffect);
    Routine IeFade(FadeRun* run, float timeEffect, bool fadeIn);

    Component& _runner;
    ICellStoreView& _store;
    PopSoundPlayerEvent* const& _popSoundFadeInPlayerEvent;
    RoutineId _coroutineEffect = 0;
};

}  // namespace ly
