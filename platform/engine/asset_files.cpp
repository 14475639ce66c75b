/*
 * Turns asset names into file paths and reads just enough of PNG and WAV headers to give a
 * picture's size or a sound's length. The root is one shared string that Resolve puts before
 * relative paths. Both readers take a path as it is, so callers resolve it first, and they return
 * nothing when the header does not match.
 */
#include "platform/engine/asset_files.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace ly {
namespace {

std::string DefaultRoot() {
    if (const char* env = std::getenv("LINKYARD_ASSETS"); env && *env) return env;
#ifdef LINKYARD_ASSET_DIR
    return LINKYARD_ASSET_DIR;
#else
    return "assets";
#endif
}

// The environment is read once, on first use; later changes to the variable have no effect, while
// SetRoot replaces the string.
std::string& RootSlot() {
    static std::string root = DefaultRoot();
    return root;
}

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
// The bytes 44 AC 00 00 (hex) give 44100.
std::uint32_t LittleEndian32(const unsigned char* p) {
    return p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t LittleEndian16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

const std::string& AssetFiles::Root() { return RootSlot(); }
void AssetFiles::SetRoot(std::string root) { RootSlot() = std::move(root); }

std::string AssetFiles::Resolve(const std::string& relative) {
    if (!relative.empty() && relative.front() == '/') return relative;
    return Root() + "/" + relative;
}

std::optional<PixelSize> ReadPngSize(const std::string& path) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just to the end of the height: signature at 0, chunk length at 8, "IHDR" at
    // 12, width at 16, height at 20.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    std::uint32_t w = BigEndian32(head.data() + 16), h = BigEndian32(head.data() + 20);
    // Zero sizes and sides above 65536 are refused, so the values fit an int.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<WavInfo> ReadWavInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    unsigned char chunk[8];
    // Walks the chunks, each led by a four-byte name and a little-endian size, until "data" is
    // found.
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::uint32_t size = LittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            info.channels = LittleEndian16(fmt + 2);
            info.sampleRate = static_cast<int>(LittleEndian32(fmt + 4));
            info.bitsPerSample = LittleEndian16(fmt + 14);
            haveFormat = true;
            // Skips what is left of a longer format chunk, plus the padding byte after an odd
            // size.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The length cannot be worked out before the format is known.
            if (!haveFormat) return std::nullopt;
            double bytesPerSecond = double(info.sampleRate) * info.channels * info.bitsPerSample / 8;
            if (bytesPerSecond <= 0) return std::nullopt;
            // Uses the size the chunk states, without reading the samples. At 44100 Hz, 2 channels
            // and 16 bits, a second takes 176400 bytes, so 88200 bytes last 0.5 s.
            info.seconds = size / bytesPerSecond;
            return info;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
        }
    }
    return std::nullopt;
}

}  // namespace ly
