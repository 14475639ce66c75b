#pragma once
// The headless sound device: plays nothing and remembers everything. Tests read which clips
// played, at what volume and pitch, and whether a voice is still sounding (a clip sounds for its
// length divided by its pitch, on real time; a loop until stopped).

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace ly {

struct PlayedSound {
    VoiceId voice = 0;
    std::string clip;  // the clip's path
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

class AudioRecorder : public IAudioBackend {
public:
    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;

    // Every play, in order, with its values at the start.
    const std::vector<PlayedSound>& Played() const { return _played; }
    int CountOf(const std::string& clip) const;
    // The current volume and pitch of a voice that is still known.
    const PlayedSound* Voice(VoiceId voice) const;
    int SoundingCount() const;
    void Clear();

private:
    struct Live {
        PlayedSound now;
        double startedAt = 0;
        double length = 0;
        bool stopped = false;
    };
    std::vector<PlayedSound> _played;
    std::map<VoiceId, Live> _voices;
    VoiceId _next = 0;
};

}  // namespace ly
