#pragma once
// The two shared button elements: a press zoom and a press sound.

#include "platform/engine/animation_curve.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "shell/ui/button_template_element.h"
#include "shell/ui/zoom_routine.h"

namespace ly {

// Zooms the pressed button; the default scale is the first animated button's, kept on the asset.
class ScaleAnimButtonTemplate : public ButtonTemplateElement {
public:
    // Editor-set.
    AnimationCurve curve = DefaultPressCurve();
    bool resetWhenPointerUp = true;

    void OnPointerDown(ButtonTemplateHelper& helper) override;
    void OnPointerUp(ButtonTemplateHelper& helper) override;

private:
    PressZoom _zoom;
    RoutineId _coZoom = 0;
};

// Fires its sound hook when an interactable button goes down.
class PlaySoundButtonTemplate : public ButtonTemplateElement {
public:
    Hook<> playSoundEvent;

    void OnPointerDown(ButtonTemplateHelper& helper) override;
};

}  // namespace ly
