/*
 * Places small stores of tiles, sets skin, index and flags through the view's setters and reads
 * the result back from the renderer, the shared material and the marker objects. Pictures are
 * compared by pointer, since matching tiles must show the very same sprite.
 */
#include "connect/cells/cell_view.h"

#include "connect/cells/cell_test_fixture.h"
#include "platform/engine/log.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {
namespace {

using CellViewTest = CellTestFixture;

TEST_F(CellViewTest, TilesOfOnePictureShareAMaterialAndHighlightAlone) {
    Material tileShader;
    tileShader.values.SetFloat("_GrayAmount", 0.25f);
    // Set before the first picture is asked for: a cached copy is taken once, so a later template
    // would not reach it.
    look.materialCacheHelper->template_ = &tileShader;
    CellStoreView& store = PlaceStore({{0, 0}, {1, 0}, {2, 0}});
    for (std::size_t i = 0; i < 3; ++i) {
        Cell(store, i).SetSkin(&skin);
        // Cells 0 and 1 get index 4 and cell 2 gets 5, so only the first two may meet in one cache
        // entry.
        Cell(store, i).SetIconIndex(i == 2 ? 5 : 4);
        Cell(store, i).SetHighLight(false);
    }
    SpriteRenderer* first = Cell(store, 0).meshRenderer;
    SpriteRenderer* second = Cell(store, 1).meshRenderer;
    EXPECT_EQ(first->sharedMaterial, second->sharedMaterial);
    EXPECT_NE(first->sharedMaterial, Cell(store, 2).meshRenderer->sharedMaterial);
    EXPECT_EQ(first->sharedMaterial->GetTexture("_MainTex1"), pictures[4].get());
    EXPECT_FLOAT_EQ(first->GetFloat("_GrayAmount"), 0.25f) << "copied from the template";
    EXPECT_EQ(tileShader.GetTexture("_MainTex1"), nullptr) << "the template itself is left alone";

    Cell(store, 0).SetHighLight(true);
    EXPECT_FLOAT_EQ(first->GetFloat("_Brightness"), kSelectedBrightness);
    EXPECT_FLOAT_EQ(second->GetFloat("_Brightness"), kRestingBrightness);
    // Brightness must stay off the shared material, or highlighting one tile would light its twin
    // as well.
    EXPECT_FALSE(first->sharedMaterial->values.HasFloat("_Brightness"));
    Cell(store, 0).SetHighLight(false);
    EXPECT_FLOAT_EQ(first->GetFloat("_Brightness"), kRestingBrightness);
}

TEST_F(CellViewTest, AnIndexSetBeforeTheSkinShowsOnceTheSkinArrives) {
    CellView& cell = Cell(PlaceStore({{0, 0}}), 0);
    cell.SetIconIndex(13);
    EXPECT_EQ(cell.IconIndex(), 13);
    EXPECT_EQ(cell.TargetTexture(), nullptr);
    EXPECT_EQ(cell.meshRenderer->sharedMaterial, nullptr);

    cell.SetSkin(&skin);
    EXPECT_EQ(cell.TargetTexture(), pictures[3].get());
    EXPECT_EQ(cell.meshRenderer->sprite, pictures[3].get());
}

TEST_F(CellViewTest, TheIconIndexWrapsAroundTheSkinsPictures) {
    CellView& cell = Cell(PlaceStore({{0, 0}}), 0);
    cell.SetSkin(&skin);
    // The view hands the index to the skin unwrapped; 13 and 23 are 3 plus ten and twenty, and
    // must land on the same picture.
    for (int index : {3, 13, 23}) {
        cell.SetIconIndex(index);
        EXPECT_EQ(cell.TargetTexture(), pictures[3].get()) << index;
    }
}

TEST_F(CellViewTest, ASkinWithoutPicturesLeavesTheMaterialAlone) {
    CellView& cell = Cell(PlaceStore({{0, 0}}), 0);
    cell.SetSkin(&skin);
    Material* before = cell.meshRenderer->sharedMaterial;
    ShopItem empty;
    LogCapture log;
    cell.SetSkin(&empty);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skin Textures Is Empty"));
    // The view stores the null picture first and then stops before touching the renderer, so the
    // old material stays while the reported picture is gone.
    EXPECT_EQ(cell.meshRenderer->sharedMaterial, before);
    EXPECT_EQ(cell.TargetTexture(), nullptr);
}

TEST_F(CellViewTest, HintAndSpecialMarkersFollowTheirFlags) {
    CellView& cell = Cell(PlaceStore({{0, 0}}), 0);
    EXPECT_FALSE(cell.ShowingHint());
    EXPECT_FALSE(cell.specialView->ActiveSelf());
    cell.SetShowingHint(true);
    cell.SetIsSpecial(true);
    EXPECT_TRUE(cell.hintView->ActiveSelf());
    EXPECT_TRUE(cell.ShowingHint());
    EXPECT_TRUE(cell.specialView->ActiveSelf());
    EXPECT_TRUE(cell.IsSpecial());
    cell.SetIsSpecial(false);
    EXPECT_FALSE(cell.specialView->ActiveSelf());
}

}  // namespace
}  // namespace ly
