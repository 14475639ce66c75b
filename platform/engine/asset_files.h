#pragma once
// Where picture, font and sound files live: a root folder (the repository's assets/ unless the host
// or the LINKYARD_ASSETS environment variable says otherwise), and the header readers that let
// layout and clip lengths work with no renderer or sound device at all.

#include <optional>
#include <string>

namespace ly {

class AssetFiles {
public:
    static const std::string& Root();
    static void SetRoot(std::string root);
    // `relative` under the root; an absolute path is returned unchanged.
    static std::string Resolve(const std::string& relative);
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's header, or nothing when the file is missing or not a PNG.
std::optional<PixelSize> ReadPngSize(const std::string& path);

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};

// Format and length from a RIFF/WAVE file's chunks, or nothing when they cannot be read.
std::optional<WavInfo> ReadWavInfo(const std::string& path);

}  // namespace ly
