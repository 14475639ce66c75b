#include "shell/ui/play_sound_button.h"

namespace ly {

void PlaySoundButton::OnPointerDown() {
    Button* target = Target();
    if (target && target->Interactable()) PlaySound();
}

void PlaySoundButton::OnEnable() {
    if (Button* target = Target()) target->OnPointerDown.Resubscribe(_downToken, [this] { OnPointerDown(); });
}

void PlaySoundButton::OnDisable() {
    if (Button* target = Target()) target->OnPointerDown.Unsubscribe(_downToken);
}

}  // namespace ly
