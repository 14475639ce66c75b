#pragma once
// ListUtilities::Shuffle: the in-place Fisher-Yates shuffle of the game's deals and reshuffles,
// from the last element down, drawing from a fresh generator on every call (seeded from the shared
// random source, so a seeded test repeats).

#include <random>
#include <utility>
#include <vector>

#include "platform/engine/random.h"

namespace ly::ListUtilities {

template <typename T>
void Shuffle(std::vector<T>& list) {
    std::mt19937 random = Random::Fresh();
    for (std::size_t i = list.size(); i > 1; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i - 1);
        std::swap(list[i - 1], list[pick(random)]);
    }
}

}  // namespace ly::ListUtilities
