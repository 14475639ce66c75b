#pragma once
// The shared random source. Tests seed it so that deals, shuffles and prizes repeat.

#include <cstdint>
#include <random>

namespace ly {

class Random {
public:
    static void Seed(std::uint32_t seed) { Engine().seed(seed); }
    // Unseeded again, as at process start.
    static void Reseed() { Engine().seed(std::random_device{}()); }
    // Uniform int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value() { return Range(0.f, 1.f); }
    // A fresh generator for code that wants "a new unseeded generator": seeded from the shared
    // source, so a seeded test still repeats.
    static std::mt19937 Fresh() { return std::mt19937(Engine()()); }

    static std::mt19937& Engine();
};

}  // namespace ly
