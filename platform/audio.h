#pragma once
// The sound device as the engine sees it: voices that play a clip at a volume and pitch, once or
// looping. The desktop backend plays them through OpenAL; the headless host installs a recorder
// that tests read. With no backend installed nothing plays and nothing fails.

#include <cstdint>
#include <string>

namespace ly {

class AudioClip;

using VoiceId = std::uint64_t;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts a voice; 0 when it could not play.
    virtual VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // Called once per frame by the host: finished voices are released.
    virtual void Pump() {}
};

class Audio {
public:
    static IAudioBackend* Backend() { return _backend; }
    static void SetBackend(IAudioBackend* backend) { _backend = backend; }

private:
    static inline IAudioBackend* _backend = nullptr;
};

}  // namespace ly
