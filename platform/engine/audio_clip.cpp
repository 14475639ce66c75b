/*
 * Loads a sound's length once per path and keeps the clip in the asset registry; an unreadable
 * file is registered too, so later loads return it without another warning.
 */
#include "platform/engine/audio_clip.h"

#include "platform/engine/asset_files.h"
#include "platform/engine/log.h"

namespace ly {

AudioClip* AudioClip::Load(const std::string& path) {
    if (auto* existing = AssetRegistry::Find<AudioClip>("clip:" + path)) return existing;
    auto& clip = AssetRegistry::Create<AudioClip>("clip:" + path);
    clip.path = path;
    if (auto info = ReadWavInfo(AssetFiles::Resolve(path)))
        clip.length = info->seconds;
    else
        Log::Warning("Sound not found or not a WAV file: " + path);
    return &clip;
}

}  // namespace ly
