#include "shell/sound/sound_volume_control.h"

namespace ly {

void SoundVolumeControl::OnEnable() {
    if (!switchBool) return;
    switchBool->OnDataChanged.Resubscribe(_token, [this](bool on) { Apply(on); });
    Apply(switchBool->Value());
}

void SoundVolumeControl::OnDisable() {
    if (switchBool) switchBool->OnDataChanged.Unsubscribe(_token);
}

void SoundVolumeControl::Apply(bool on) {
    if (source) source->SetVolume(on ? 1.f : 0.f);
}

}  // namespace ly
