// The fades of the board: pictures appear (or vanish) one tile after another, column by column or
// row by row, with a rising pop.

#include <algorithm>
#include <cmath>

#include "connect/board/board_view.h"
#include "shell/sound/pop_sound_player.h"

namespace ly {

std::vector<ICellView*> BoardView::FadeOrder() {
    auto cells = ShowingCells();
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

void BoardView::StopEffect() {
    if (_coroutineEffect) StopRoutine(_coroutineEffect);
    _coroutineEffect = 0;
}

void BoardView::ShowAnimationFadeIn(float timeEffect) {
    StopEffect();
    _coroutineEffect = StartRoutine(IeShowAnimationFadeIn(timeEffect));
}

void BoardView::ShowAnimationFadeOutThenFadeIn(std::function<void()> callBackCenter,
                                               std::function<void()> callBackEnd) {
    StopEffect();
    _coroutineEffect =
        StartRoutine(IeShowAnimationFadeOutThenFadeIn(std::move(callBackCenter), std::move(callBackEnd)));
}

Routine BoardView::IeShowAnimationFadeIn(float timeEffect) {
    FadeRun run{FadeOrder()};
    co_await IeFadeIn(&run, timeEffect);
}

Routine BoardView::IeShowAnimationFadeOutThenFadeIn(std::function<void()> callBackCenter,
                                                    std::function<void()> callBackEnd) {
    FadeRun run{FadeOrder()};
    co_await IeFade(&run, ShuffleFadeSeconds, false);
    if (callBackCenter) callBackCenter();
    co_await IeFadeIn(&run, ShuffleFadeSeconds);
    if (callBackEnd) callBackEnd();
}

Routine BoardView::IeFadeIn(FadeRun* run, float timeEffect) {
    for (ICellView* cell : run->cells) cell->SetVisible(false);
    co_await IeFade(run, timeEffect, true);
}

// Spreads the n steps over timeEffect seconds: each frame performs the steps the elapsed time has
// reached, and whatever is left runs once the time is up. `run` lives in the awaiting routine.
Routine BoardView::IeFade(FadeRun* run, float timeEffect, bool fadeIn) {
    const int n = static_cast<int>(run->cells.size());
    int done = 0;
    auto step = [&] {
        const float progress = n > 1 ? static_cast<float>(done) / static_cast<float>(n - 1) : 0.f;
        run->cells[done]->SetVisible(fadeIn);
        if (popSoundFadeInPlayerEvent && Time::GameTime() - run->lastTimePlaySound >= FadePopSpacingSeconds) {
            popSoundFadeInPlayerEvent->Play(1 + (fadeIn ? progress : 1 - progress));
            run->lastTimePlaySound = Time::GameTime();
        }
        ++done;
    };
    if (timeEffect > 0) {
        for (float t = 0; t <= timeEffect; t += Time::DeltaTime()) {
            const int reached = static_cast<int>(std::nearbyint(static_cast<float>(n) * t / timeEffect));
            while (done < std::min(reached, n)) step();
            co_await NextFrame();
        }
    }
    while (done < n) step();
}

}  // namespace ly
