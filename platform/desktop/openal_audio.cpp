/*
 * Plays clips as OpenAL sources, one per voice, fed from sample buffers cached by path. Open has
 * to succeed first: without a context Play returns 0 and the calls that take a voice find nothing
 * to act on. Play gets its samples through Buffer, starts a source and files it under a new id,
 * which the other calls look up. Pump deletes sources that ran to their end, and from then on
 * their ids are unknown and ignored.
 */
#include "platform/desktop/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL.h>

#include <algorithm>

#include "platform/engine/asset_files.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/log.h"

namespace ly {

OpenAlAudio::~OpenAlAudio() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. Both need the context, which must be released before it is destroyed, and the device
    // closes last.
    for (auto& [id, source] : _sources) alDeleteSources(1, &source);
    for (auto& [path, buffer] : _buffers)
        if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(static_cast<ALCcontext*>(_context));
    if (_device) alcCloseDevice(static_cast<ALCdevice*>(_device));
}

bool OpenAlAudio::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("No sound device; the game plays silently");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("Cannot start the sound device; the game plays silently");
        return false;
    }
    // The members are set only once everything has worked, so a null _context tells Play that
    // there is no sound.
    _device = device;
    _context = context;
    return true;
}

unsigned OpenAlAudio::Buffer(const std::string& path) {
    if (auto it = _buffers.find(path); it != _buffers.end()) return it->second;
    // This creates the cache entry as 0 before loading. Every failure below leaves it at 0, so a
    // bad file is neither read nor reported again.
    unsigned& buffer = _buffers[path];
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(AssetFiles::Resolve(path).c_str(), &spec, &data, &length)) {
        Log::Warning("Cannot load sound " + path + ": " + SDL_GetError());
        return buffer = 0;
    }
    // Clips with more than two channels are mixed down to stereo. The sample rate stays as it is
    // in the file.
    int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    // OpenAL takes 8-bit unsigned or 16-bit signed native-endian samples, mono or stereo.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) <
        0) {
        SDL_FreeWAV(data);
        Log::Warning("Unsupported sound format in " + path);
        return buffer = 0;
    }
    // SDL converts in place, so the array must hold the largest intermediate size: 1000 bytes of
    // 8-bit mono become 2000 bytes at 16 bits.
    std::vector<Uint8> samples(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
    std::copy(data, data + length, samples.begin());
    SDL_FreeWAV(data);
    cvt.buf = samples.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return buffer = 0;
    int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(), bytes,
                 spec.freq);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return buffer = 0;
    }
    return buffer;
}

VoiceId OpenAlAudio::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    if (!_context) return 0;
    unsigned buffer = Buffer(clip.path);
    if (!buffer) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, volume);
    // OpenAL accepts only a pitch above zero, hence the floor here and in SetPitch.
    alSourcef(source, AL_PITCH, std::max(0.01f, pitch));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);  // flat, not placed in space
    alSourcePlay(source);
    // Ids start at 1, which leaves 0 to mean that nothing was started.
    VoiceId id = ++_next;
    _sources[id] = source;
    return id;
}

void OpenAlAudio::Stop(VoiceId voice) {
    auto it = _sources.find(voice);
    if (it == _sources.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    _sources.erase(it);
}

bool OpenAlAudio::IsPlaying(VoiceId voice) const {
    auto it = _sources.find(voice);
    if (it == _sources.end()) return false;
    ALint state = 0;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    // A paused voice counts as not playing, though its source is kept.
    return state == AL_PLAYING;
}

void OpenAlAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = _sources.find(voice); it != _sources.end()) alSourcef(it->second, AL_GAIN, volume);
}

void OpenAlAudio::SetPitch(VoiceId voice, float pitch) {
    if (auto it = _sources.find(voice); it != _sources.end())
        alSourcef(it->second, AL_PITCH, std::max(0.01f, pitch));
}

void OpenAlAudio::PauseAll(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    for (auto& [id, source] : _sources) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // The state decides what to touch: playing a paused source resumes it where it was held,
        // while playing a stopped one would start the clip over.
        if (paused && state == AL_PLAYING)
            alSourcePause(source);
        else if (!paused && state == AL_PAUSED)
            alSourcePlay(source);
    }
}

void OpenAlAudio::Pump() {
    for (auto it = _sources.begin(); it != _sources.end();) {
        ALint state = 0;
        alGetSourcei(it->second, AL_SOURCE_STATE, &state);
        // Paused sources stay, and looping ones do not stop by themselves, so they last until Stop
        // or the destructor.
        if (state == AL_STOPPED) {
            alDeleteSources(1, &it->second);
            it = _sources.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ly
