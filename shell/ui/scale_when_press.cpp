/*
 * Listens to the button's press and release while enabled, starting the shared zoom on one and
 * ending it on the other.
 */
#include "shell/ui/scale_when_press.h"

#include "platform/engine/button.h"

namespace ly {

void ScaleWhenPress::OnPointerDown() {
    Button* target = Target();
    if (target && target->Interactable()) _zoom.Start(*this, GetTransform(), curve);
}

void ScaleWhenPress::OnPointerUp() {
    // The routine must stop first: a zoom still running would overwrite the restored scale on its
    // next frame.
    StopAllRoutines();
    _zoom.Restore(GetTransform());
}

void ScaleWhenPress::OnEnable() {
    if (Button* target = Target()) {
        _downSubscription = target->OnPointerDown.Listen([this] { OnPointerDown(); });
        _upSubscription = target->OnPointerUp.Listen([this] { OnPointerUp(); });
    }
}

void ScaleWhenPress::OnDisable() {
    _downSubscription.Reset();
    _upSubscription.Reset();
}

}  // namespace ly
