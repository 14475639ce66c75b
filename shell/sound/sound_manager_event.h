#pragma once
// The shared door to the scene's sound manager. Components play sounds only through it, so a
// scene without a manager is silent rather than broken.

#include "platform/engine/asset.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "shell/sound/i_sound_manager.h"

namespace ly {

class SoundManagerEvent : public Asset, public ISoundManager {
public:
    ISoundManager* SoundManager() const { return _soundManager; }
    void SetSoundManager(ISoundManager* manager) { _soundManager = manager; }

    void PlayEffect(AudioClip* clip) override;
    AudioSource* PlayLoop(AudioClip* clip) override;
    void StopLoop(AudioSource* source) override;
    void StopLoop(AudioClip* clip) override;
    // For editor hooks, which take no result.
    void PlayALoop(AudioClip* clip) { PlayLoop(clip); }

private:
    ISoundManager* _soundManager = nullptr;
};

}  // namespace ly
