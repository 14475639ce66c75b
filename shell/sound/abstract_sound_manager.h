#pragma once
// A sound manager on a scene object: one shared source for effects (overlapping one-shots) and one
// looping source per music clip, kept under a loop store and reused when the clip plays again.
// Anything unset in the editor is made on the manager's own object when it first initialises.

#include <map>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "shell/sound/i_sound_manager.h"

namespace ly {

class AbstractSoundManager : public Component, public ISoundManager {
public:
    // Editor-set; made at Init when left empty.
    AudioSource* _effectSource = nullptr;
    GameObject* _loopStore = nullptr;

    std::map<AudioClip*, Handle<AudioSource>> LoopDict;

    void PlayEffect(AudioClip* clip) override;
    AudioSource* PlayLoop(AudioClip* clip) override;
    void StopLoop(AudioSource* source) override;
    void StopLoop(AudioClip* clip) override;

    float SoundVolume() const { return _effectSource ? _effectSource->Volume() : 1.f; }
    void SetSoundVolume(float volume);
    float MusicVolume() const { return _musicVolume; }
    // Reaches every loop made so far and every loop made later.
    void SetMusicVolume(float volume);

    // Safe to call again; PlayEffect calls it before the creation hook may have run.
    virtual void Init();

protected:
    void Awake() override { Init(); }
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
    float _musicVolume = 1;
};

}  // namespace ly
