#include "shell/sound/sound_manager.h"

namespace ly {

void SoundManager::Init() {
    if (Initialized()) return;
    AbstractSoundManager::Init();
    if (soundManagerEvent) soundManagerEvent->SetSoundManager(this);
    if (soundOnSwitch) {
        soundOnSwitch->OnDataChanged.Resubscribe(_soundToken,
                                                 [this](bool on) { SetSoundVolume(SwitchVolume(on)); });
    }
    if (musicOnSwitch) {
        musicOnSwitch->OnDataChanged.Resubscribe(_musicToken,
                                                 [this](bool on) { SetMusicVolume(SwitchVolume(on)); });
        SetMusicVolume(SwitchVolume(musicOnSwitch->Value()));
    }
    if (soundOnSwitch) SetSoundVolume(SwitchVolume(soundOnSwitch->Value()));
}

// The switches and the event asset outlive the scene: leave nothing behind that points here.
void SoundManager::OnDestroy() {
    if (soundOnSwitch) soundOnSwitch->OnDataChanged.Unsubscribe(_soundToken);
    if (musicOnSwitch) musicOnSwitch->OnDataChanged.Unsubscribe(_musicToken);
    if (soundManagerEvent && soundManagerEvent->SoundManager() == this)
        soundManagerEvent->SetSoundManager(nullptr);
}

}  // namespace ly
