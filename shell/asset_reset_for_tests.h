#pragma once
// For test fixtures: declared before the host, it clears the asset registry after the host has torn
// the scenes down, as in the game where assets outlive every scene.

#include "platform/engine/asset.h"

namespace ly {

struct AssetResetForTests {
    AssetResetForTests() = default;
    AssetResetForTests(const AssetResetForTests&) = delete;
    AssetResetForTests& operator=(const AssetResetForTests&) = delete;
    ~AssetResetForTests() { AssetRegistry::Clear(); }
};

}  // namespace ly
