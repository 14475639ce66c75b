#pragma once
// A press zoom on one control: pressing an interactable button plays the zoom, releasing it puts
// the button's scale back.

#include "platform/engine/animation_curve.h"
#include "platform/engine/button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "shell/ui/zoom_routine.h"

namespace ly {

class ScaleWhenPress : public Component {
public:
    // Editor-set.
    AnimationCurve curve = DefaultPressCurve();

    // The button on the same object.
    Button* Target() const { return Owner().GetComponent<Button>(); }
    void OnPointerDown();
    void OnPointerUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PressZoom _zoom;
    Subscription _downSubscription;
    Subscription _upSubscription;
};

}  // namespace ly
