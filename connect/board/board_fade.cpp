/*
 * Runs each fade as a routine on the board that switches tiles visible or hidden one by one. The
 * order is chosen once, when the routine starts, and kept with the last pop time in a FadeRun that
 * the outer routine owns and lends to the nested ones. A fade out and the fade in after it
 * therefore share one order and one pop spacing.
 */
#include "connect/board/board_fade.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "shell/sound/pop_sound_player.h"

namespace ly {

BoardFade::BoardFade(Component& runner, ICellStoreView& store,
                     PopSoundPlayerEvent* const& popSoundFadeInPlayerEvent)
    : _runner(runner), _store(store), _popSoundFadeInPlayerEvent(popSoundFadeInPlayerEvent) {}

// An even chance picks columns from the left, each top down, or rows from the top, each left to
// right. For a two by two block the first gives (0,1), (0,0), (1,1), (1,0) and the second (0,1),
// (1,1), (0,0), (1,0). Coordinates are compared exactly, so tiles of one column need equal x.
std::vector<ICellView*> BoardFade::FadeOrder() {
    auto cells = _store.ShowingCells();
    if (Random::Value() > 0.5f) {
        std::stable_sort(cells.begin(), cells.end(), [](ICellView* a, ICellView* b) {
            const Vector3 p = a->WorldPosition(), q = b->WorldPosition();
            return p.x != q.x ? p.x < q.x : p.y > q.y;
        });
    } else {
        std::stable_sort(cells.begin(), cells.end(), [](ICellView* a, ICellView* b) {
            const Vector3 p = a->WorldPosition(), q = b->WorldPosition();
            return p.y != q.y ? p.y > q.y : p.x < q.x;
        });
    }
    return cells;
}

// Zero means no fade was started. A fade stopped here runs none of the callbacks it has not yet
// reached.
void BoardFade::StopEffect() {
    if (_coroutineEffect) _runner.StopRoutine(_coroutineEffect);
    _coroutineEffect = 0;
}

void BoardFade::ShowAnimationFadeIn(float timeEffect) {
    StopEffect();
    _coroutineEffect = _runner.StartRoutine(IeShowAnimationFadeIn(timeEffect));
}

void BoardFade::ShowAnimationFadeOutThenFadeIn(std::function<void()> callBackCenter,
                                               std::function<void()> callBackEnd) {
    StopEffect();
    _coroutineEffect = _runner.StartRoutine(
        IeShowAnimationFadeOutThenFadeIn(std::move(callBackCenter), std::move(callBackEnd)));
}

Routine BoardFade::IeShowAnimationFadeIn(float timeEffect) {
    FadeRun run{FadeOrder()};
    co_await IeFadeIn(&run, timeEffect);
}

Routine BoardFade::IeShowAnimationFadeOutThenFadeIn(std::function<void()> callBackCenter,
                                                    std::function<void()> callBackEnd) {
    FadeRun run{FadeOrder()};
    co_await IeFade(&run, ShuffleFadeSeconds, false);
    // Every tile of the run is hidden at this point, so the callback can change pictures unseen.
    if (callBackCenter) callBackCenter();
    co_await IeFadeIn(&run, ShuffleFadeSeconds);
    if (callBackEnd) callBackEnd();
}

Routine BoardFade::IeFadeIn(FadeRun* run, float timeEffect) {
    for (ICellView* cell : run->cells) cell->SetVisible(false);
    co_await IeFade(run, timeEffect, true);
}

// Spreads the n steps over timeEffect seconds: each frame performs the steps the elapsed time has
// reached, and whatever is left runs once the time is up. `run` lives in the awaiting routine.
Routine BoardFade::IeFade(FadeRun* run, float timeEffect, bool fadeIn) {
    const int n = static_cast<int>(run->cells.size());
    int done = 0;
    auto step = [&] {
        // Goes from 0 at the first tile to 1 at the last; a lone tile gets 0 and avoids a division
        // by zero. With five tiles the pop is played with 1, 1.25, 1.5, 1.75, 2 on a fade in and
        // with the same values falling on a fade out.
        const float progress = n > 1 ? static_cast<float>(done) / static_cast<float>(n - 1) : 0.f;
        run->cells[done]->SetVisible(fadeIn);
        if (_popSoundFadeInPlayerEvent &&
            Time::GameTime() - run->lastTimePlaySound >= FadePopSpacingSeconds) {
            _popSoundFadeInPlayerEvent->Play(1 + (fadeIn ? progress : 1 - progress));
            run->lastTimePlaySound = Time::GameTime();
        }
        ++done;
    };
    if (timeEffect > 0) {
        for (float t = 0; t <= timeEffect; t += Time::DeltaTime()) {
            // Ten tiles over 0.1 seconds have about five done at t = 0.05. At t = 0 none is due,
            // and a long frame that jumps past the end leaves the rest to the loop below. A
            // timeEffect of zero or less skips the waiting and does all steps at once.
            const int reached = static_cast<int>(std::nearbyint(static_cast<float>(n) * t / timeEffect));
            while (done < std::min(reached, n)) step();
            co_await NextFrame();
        }
    }
    while (done < n) step();
}

}  // namespace ly
