/*
 * Forwards each call to the registered manager. Without one the calls do nothing and PlayLoop
 * returns null, so its callers must accept a null source.
 */
#include "shell/sound/sound_manager_event.h"

namespace ly {

void SoundManagerEvent::PlayEffect(AudioClip* clip) {
    if (_soundManager) _soundManager->PlayEffect(clip);
}

AudioSource* SoundManagerEvent::PlayLoop(AudioClip* clip) {
    return _soundManager ? _soundManager->PlayLoop(clip) : nullptr;
}

void SoundManagerEvent::StopLoop(AudioSource* source) {
    if (_soundManager) _soundManager->StopLoop(source);
}

void SoundManagerEvent::StopLoop(AudioClip* clip) {
    if (_soundManager) _soundManager->StopLoop(clip);
}

}  // namespace ly
