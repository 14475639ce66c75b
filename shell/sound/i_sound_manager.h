#pragma once
// What the game asks of sound: one-shot effects and looping music, each loop on its own source.

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"

namespace ly {

class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void PlayEffect(AudioClip* clip) = 0;
    // The clip's looping source, or nullptr when nothing could play it.
    virtual AudioSource* PlayLoop(AudioClip* clip) = 0;
    virtual void StopLoop(AudioSource* source) = 0;
    virtual void StopLoop(AudioClip* clip) = 0;
};

}  // namespace ly
