/*
 * Starts the zoom and the sound on pointer down, both only while the button is interactable.
 */
#include "shell/ui/button_templates.h"

#include "shell/ui/button_template_helper.h"

namespace ly {

void ScaleAnimButtonTemplate::OnPointerDown(ButtonTemplateHelper& helper) {
    if (helper.Interactable()) _coZoom = _zoom.Start(helper, helper.GetTransform(), curve);
}

void ScaleAnimButtonTemplate::OnPointerUp(ButtonTemplateHelper& helper) {
    if (!resetWhenPointerUp) return;
    // Stopped before the restore, so a zoom still running cannot scale the transform again
    // afterwards.
    helper.StopRoutine(_coZoom);
    _zoom.Restore(helper.GetTransform());
}

void PlaySoundButtonTemplate::OnPointerDown(ButtonTemplateHelper& helper) {
    if (helper.Interactable()) playSoundEvent.Invoke();
}

}  // namespace ly
