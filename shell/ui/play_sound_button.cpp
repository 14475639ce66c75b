/*
 * While enabled, listens to the button beside it and passes a press on to the sound hook only if
 * the button is interactable then.
 */
#include "shell/ui/play_sound_button.h"

#include "platform/engine/button.h"

namespace ly {

void PlaySoundButton::OnPointerDown() {
    Button* target = Target();
    if (target && target->Interactable()) PlaySound();
}

void PlaySoundButton::OnEnable() {
    if (Button* target = Target())
        _downSubscription = target->OnPointerDown.Listen([this] { OnPointerDown(); });
}

void PlaySoundButton::OnDisable() { _downSubscription.Reset(); }

}  // namespace ly
