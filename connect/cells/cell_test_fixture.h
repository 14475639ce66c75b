/*
 * Prepares a skin and a tile look in the constructor, from which tests place stores in the host's
 * scene and reach single tiles by index.
 */
#pragma once
// A board template of tiles on a live headless scene, with a ten-picture skin, for the tile tests.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "connect/cells/cell_store_builder.h"
#include "connect/cells/cell_store_view.h"
#include "connect/cells/cell_view.h"
#include "connect/skins/shop_item.h"
#include "platform/headless/headless_host.h"

namespace ly {

class CellTestFixture : public ::testing::Test {
protected:
    static constexpr float kRestingBrightness = 1.0f;
    static constexpr float kSelectedBrightness = 1.4f;

    CellTestFixture() {
        for (int i = 0; i < 10; ++i) pictures.push_back(std::make_unique<Sprite>());
        // The skin holds plain pointers; the sprites themselves belong to `pictures`.
        for (auto& picture : pictures) skin.textures.push_back(picture.get());
        look.materialCacheHelper = &AssetRegistry::Create<MaterialCacheHelper>("tileMaterials");
        look.defaultMatSetting.brightnessFactor = kRestingBrightness;
        look.highLightMatSetting.brightnessFactor = kSelectedBrightness;
    }

    CellStoreView& PlaceStore(const std::vector<Vector2Int>& squares) {
        // The scene takes over the built root, and the returned reference is valid while that root
        // lives. The look is read during building, so changes to it must come before this call.
        GameObject* root = host.ActiveScene().AddRoot(BuildCellStore(squares, look));
        return *root->GetComponent<CellStoreView>();
    }
    // The index follows the order of the squares given to PlaceStore. The child after the last
    // tile is the camera, which has no CellView to return.
    CellView& Cell(CellStoreView& store, std::size_t child) {
        return *store.Owner().GetChild(child)->GetComponent<CellView>();
    }

    HeadlessHost host;
    std::vector<std::unique_ptr<Sprite>> pictures;
    ShopItem skin;
    CellLook look;
};

}  // namespace ly
