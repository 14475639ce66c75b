/*
 * Plays sounds through the current audio backend and keeps the voice ids it gets back. _voice is
 * the source's own clip, with 0 for none; _oneShots holds the layered sounds, so that OnDisable
 * can stop them too.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>

#include "platform/engine/math.h"

namespace ly {

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    if (auto* backend = Audio::Backend(); backend && _voice) backend->SetVolume(_voice, EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (auto* backend = Audio::Backend(); backend && _voice) backend->SetPitch(_voice, pitch);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // The stored volume stays the same; this only sends the new effective volume to the playing
    // voice.
    SetVolume(_volume);
}

void AudioSource::Play() {
    auto* backend = Audio::Backend();
    if (!backend || !clip) return;
    // Stopping the old voice first keeps a restart from sounding twice.
    if (_voice) backend->Stop(_voice);
    _voice = backend->Play(*clip, EffectiveVolume(), _pitch, loop);
}

void AudioSource::Stop() {
    if (auto* backend = Audio::Backend(); backend && _voice) backend->Stop(_voice);
    _voice = 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    auto* backend = Audio::Backend();
    if (!backend || !oneShot) return;
    // Drops finished voices here, so the list does not grow with every one-shot played.
    std::erase_if(_oneShots, [&](VoiceId v) { return !backend->IsPlaying(v); });
    if (VoiceId v = backend->Play(*oneShot, EffectiveVolume() * volumeScale, _pitch, false))
        _oneShots.push_back(v);
}

bool AudioSource::IsPlaying() const {
    auto* backend = Audio::Backend();
    return backend && _voice && backend->IsPlaying(_voice);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* backend = Audio::Backend())
        for (VoiceId v : _oneShots) backend->Stop(v);
    _oneShots.clear();
}

}  // namespace ly
