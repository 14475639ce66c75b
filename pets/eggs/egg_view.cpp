/*
 * Runs the egg's waiting loop, its tap and its rocking motion. Init starts a routine that polls
 * CanOpen, and a tap asks the same question before it opens the egg.
 */
#include "pets/eggs/egg_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

#include <cmath>

namespace ly {

void EggView::Init(IEggData* data) {
    // Must be set before the routine starts, which uses it without a null check.
    _targetData = data;
    StartRoutine(IeWobble());
}

Routine EggView::IeWobble() {
    bool announcedReady = false;
    while (true) {
        if (_targetData->CanOpen()) {
            if (!announcedReady) {
                announcedReady = true;
                triggerCanOpen.Invoke();
            }
            triggerVibrate.Invoke();
            co_await Seconds(1);
            continue;
        }
        triggerVibrate.Invoke();
        float wait = Random::Range(8.f, 15.f);
        // Frame times are summed so that a ready egg starts its quick wobble at once.
        for (float waited = 0; waited < wait && !_targetData->CanOpen(); waited += Time::DeltaTime())
            co_await NextFrame();
    }
}

void EggView::OnClickToEgg() {
    if (!_targetData) return;
    if (!_targetData->CanOpen()) {
        onOpenPopupTimeSkip.Invoke();
        return;
    }
    _targetData->Open();
    onOpenEgg.Invoke();
    Hide();
}

void EggView::Hide() {
    // Listeners are told before the egg's object is given up for destruction.
    _onEggOpened.Raise();
    Destroy(&Owner());
}

void EggWobbleView::Play() {
    if (!target) return;
    // Ends a rock still running, so two routines never set the rotation in turn.
    StopRoutine(_rock);
    _rock = StartRoutine(IeRock());
}

Routine EggWobbleView::IeRock() {
    for (float t = 0; t < duration; t += Time::DeltaTime()) {
        float fade = 1 - t / duration;
        // Three full swings that fade out: at a twelfth of the duration the sine is 1 and the fade
        // 11/12, so 12 degrees gives 11.
        target->SetLocalRotation(degrees * fade * std::sin(t / duration * 6.2831853f * 3));
        co_await NextFrame();
    }
    target->SetLocalRotation(0);
}

}  // namespace ly
