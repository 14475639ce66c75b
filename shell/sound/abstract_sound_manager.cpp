/*
 * Plays effects through one shared source and music through a source per clip, remembered in
 * LoopDict. Playing calls Init first, so it works before Awake has run.
 */
#include "shell/sound/abstract_sound_manager.h"

namespace ly {

void AbstractSoundManager::Init() {
    if (_initialized) return;
    if (!_effectSource) _effectSource = Owner().AddComponent<AudioSource>();
    if (!_loopStore) _loopStore = &Owner();
    _initialized = true;
}

void AbstractSoundManager::PlayEffect(AudioClip* clip) {
    Init();
    _effectSource->PlayOneShot(clip);
}

AudioSource* AbstractSoundManager::PlayLoop(AudioClip* clip) {
    Init();
    // An entry whose handle no longer holds a source falls through, and the new source made below
    // replaces it in the map.
    if (auto it = LoopDict.find(clip); it != LoopDict.end() && it->second) {
        it->second->Play();
        return it->second.Get();
    }
    auto* source = _loopStore->AddComponent<AudioSource>();
    source->loop = true;
    source->SetVolume(_musicVolume);
    source->playOnAwake = false;
    source->clip = clip;
    source->Play();
    LoopDict[clip] = source;
    return source;
}

void AbstractSoundManager::StopLoop(AudioSource* source) {
    if (source) source->Stop();
}

void AbstractSoundManager::StopLoop(AudioClip* clip) {
    if (auto it = LoopDict.find(clip); it != LoopDict.end() && it->second) it->second->Stop();
}

void AbstractSoundManager::SetSoundVolume(float volume) {
    Init();
    _effectSource->SetVolume(volume);
}

void AbstractSoundManager::SetMusicVolume(float volume) {
    // Kept as well as applied, because PlayLoop gives this volume to sources that do not exist
    // yet.
    _musicVolume = volume;
    for (auto& [clip, source] : LoopDict)
        if (source) source->SetVolume(volume);
}

}  // namespace ly
