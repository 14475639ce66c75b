#pragma once
// AudioSource: plays its clip (once or looping) and one-shot clips over it, at its volume and pitch.
// Play restarts the clip; PlayOneShot layers a sound that Stop does not cut. Changing volume or
// pitch reaches the clip that is playing. Everything stops when the source is disabled.

#include <vector>

#include "platform/audio.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/component.h"

namespace ly {

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;  // plays each time the source becomes active

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    // Is the source's own clip playing (one-shots not counted)?
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const { return _mute ? 0.f : _volume; }
    VoiceId _voice = 0;
    std::vector<VoiceId> _oneShots;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
};

}  // namespace ly
