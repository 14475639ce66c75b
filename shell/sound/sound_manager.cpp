/*
 * Ties the manager to the shared event asset and to the two saved switches, from its first
 * initialisation until its destruction. Each switch is listened to and also read once, so the
 * volumes match the saved values before a change arrives.
 */
#include "shell/sound/sound_manager.h"

namespace ly {

void SoundManager::Init() {
    // Init can run again when an object already in use is placed in a scene; a second pass would
    // subscribe twice.
    if (Initialized()) return;
    AbstractSoundManager::Init();
    if (soundManagerEvent) soundManagerEvent->SetSoundManager(this);
    if (soundOnSwitch) {
        _soundSubscription =
            soundOnSwitch->OnDataChanged.Listen([this](bool on) { SetSoundVolume(SwitchVolume(on)); });
    }
    if (musicOnSwitch) {
        _musicSubscription =
            musicOnSwitch->OnDataChanged.Listen([this](bool on) { SetMusicVolume(SwitchVolume(on)); });
        SetMusicVolume(SwitchVolume(musicOnSwitch->Value()));
    }
    if (soundOnSwitch) SetSoundVolume(SwitchVolume(soundOnSwitch->Value()));
}

// The switches and the event asset outlive the scene: leave nothing behind that points here.
void SoundManager::OnDestroy() {
    _soundSubscription.Reset();
    _musicSubscription.Reset();
    // Another manager may have registered since, and its entry must stay.
    if (soundManagerEvent && soundManagerEvent->SoundManager() == this)
        soundManagerEvent->SetSoundManager(nullptr);
}

}  // namespace ly
