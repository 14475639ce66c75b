#pragma once
// The desktop sound device: OpenAL Soft voices with gain and pitch. Clips are read with
// SDL_LoadWAV, converted to 16-bit when needed, and kept as one buffer per path. Finished voices
// are released once per frame by Pump.

#include <map>
#include <string>

#include "platform/audio.h"

namespace ly {

class OpenAlAudio : public IAudioBackend {
public:
    OpenAlAudio() = default;
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // False (with a log line) when there is no sound device.
    bool Open();

    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void Pump() override;
    // Holds every playing voice while the app is in the background, and resumes them after.
    void PauseAll(bool paused);

private:
    unsigned Buffer(const std::string& path);

    void* _device = nullptr;
    void* _context = nullptr;
    std::map<std::string, unsigned> _buffers;  // 0: could not be loaded
    std::map<VoiceId, unsigned> _sources;
    VoiceId _next = 0;
    bool _paused = false;
};

}  // namespace ly
