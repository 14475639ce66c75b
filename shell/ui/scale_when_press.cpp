#include "shell/ui/scale_when_press.h"

namespace ly {

void ScaleWhenPress::OnPointerDown() {
    Button* target = Target();
    if (target && target->Interactable()) _zoom.Start(*this, GetTransform(), curve);
}

void ScaleWhenPress::OnPointerUp() {
    StopAllRoutines();
    _zoom.Restore(GetTransform());
}

void ScaleWhenPress::OnEnable() {
    if (Button* target = Target()) {
        target->OnPointerDown.Resubscribe(_downToken, [this] { OnPointerDown(); });
        target->OnPointerUp.Resubscribe(_upToken, [this] { OnPointerUp(); });
    }
}

void ScaleWhenPress::OnDisable() {
    if (Button* target = Target()) {
        target->OnPointerDown.Unsubscribe(_downToken);
        target->OnPointerUp.Unsubscribe(_upToken);
    }
}

}  // namespace ly
