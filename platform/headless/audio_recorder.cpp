/*
 * Stands in for a sound device by keeping two records of each play: an unchanging log entry and a
 * live voice that later volume and pitch changes update. Whether a voice still sounds is worked
 * out on demand from the real-time clock.
 */
#include "platform/headless/audio_recorder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio_clip.h"
#include "platform/engine/time.h"

namespace ly {

VoiceId AudioRecorder::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    VoiceId id = ++_next;
    PlayedSound sound{id, clip.path, volume, pitch, loop};
    _played.push_back(sound);
    _voices[id] = Live{sound, Time::RealtimeSinceStartup(), clip.length, false};
    return id;
}

void AudioRecorder::Stop(VoiceId voice) {
    // The voice is marked rather than erased, so Voice can still report its last volume and pitch.
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.stopped = true;
}

bool AudioRecorder::IsPlaying(VoiceId voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.stopped) return false;
    const Live& v = it->second;
    if (v.now.loop) return true;
    // A negative pitch counts by its size, and the floor avoids division by zero: a length of 2
    // lasts 1 at pitch -2 and 200 at pitch 0.
    double pitch = std::max(0.01, std::fabs(double(v.now.pitch)));
    return Time::RealtimeSinceStartup() - v.startedAt < v.length / pitch;
}

void AudioRecorder::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.now.volume = volume;
}

void AudioRecorder::SetPitch(VoiceId voice, float pitch) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.now.pitch = pitch;
}

int AudioRecorder::CountOf(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(_played.begin(), _played.end(), [&](auto& p) { return p.clip == clip; }));
}

const PlayedSound* AudioRecorder::Voice(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second.now;
}

int AudioRecorder::SoundingCount() const {
    int n = 0;
    for (auto& [id, v] : _voices) n += IsPlaying(id) ? 1 : 0;
    return n;
}

void AudioRecorder::Clear() {
    // The id counter is not reset, so an id from before the clear cannot name a later voice.
    _played.clear();
    _voices.clear();
}

}  // namespace ly
