/*
 * Turns the time since the previous click into a pitch, then sounds the click and flicks the
 * pointer.
 */
#include "rewards/spin/spin_arrow_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/time.h"

namespace ly {

void SpinArrowView::PlayAnimRotate(bool sign) {
    const double now = Time::GameTime();
    // With the default fields, 0.15 s since the last click is half of maxTime and gives 1.2.
    const float pitch =
        Mathf::Lerp(maxPitch, minPitch, static_cast<float>((now - _lastTimeRotate) / maxTime));
    if (popSoundPlayer) popSoundPlayer->Play(pitch);
    _lastTimeRotate = now;
    if (animator) animator->SetTrigger(sign ? "Rotate0" : "Rotate1");
}

Vector2 ScreenPointOf(const GameObject& object) { return UiSpaceOf(object).toScreen.Apply({0, 0}); }

}  // namespace ly
