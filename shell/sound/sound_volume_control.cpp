/*
 * Follows the switch from OnEnable to OnDisable. The present value is applied right after
 * subscribing, which makes up for changes missed while inactive.
 */
#include "shell/sound/sound_volume_control.h"

namespace ly {

void SoundVolumeControl::OnEnable() {
    if (!switchBool) return;
    _subscription = switchBool->OnDataChanged.Listen([this](bool on) { Apply(on); });
    Apply(switchBool->Value());
}

void SoundVolumeControl::OnDisable() { _subscription.Reset(); }

void SoundVolumeControl::Apply(bool on) {
    if (source) source->SetVolume(on ? 1.f : 0.f);
}

}  // namespace ly
