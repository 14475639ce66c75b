#pragma once
// AudioClip: a WAV sound under the assets folder, made once per path. Its length comes from the
// file's header so headless code knows how long a sound plays.

#include <string>

#include "platform/engine/asset.h"

namespace ly {

class AudioClip : public Asset {
public:
    std::string path;   // relative to the assets folder
    double length = 0;  // seconds; 0 when the file could not be read

    // Loads the clip's header; a missing file logs a warning and gives a clip of length 0.
    static AudioClip* Load(const std::string& path);
};

}  // namespace ly
