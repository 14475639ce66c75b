/*
 * Runs one vanish effect through its life on a headless scene: copied from a turned tile, faded,
 * returned to the pool, then handed out again for another tile.
 */
#include "connect/cells/cell_destroyed_animate_generator.h"

#include "connect/cells/cell_test_fixture.h"

namespace ly {
namespace {

class CellDestroyedAnimTest : public CellTestFixture {
protected:
    static constexpr float kAliveTime = 0.5f;

    CellDestroyedAnimTest() {
        // The factory reads the fixture's look when the pool needs a new effect, not when the
        // template is set up.
        effectTemplate.SetFactory([this] { return BuildCellDestroyedAnim(look, kAliveTime); });
        effectTemplate.SetName("CellDestroyedAnim");
        generator = host.ActiveScene().CreateRoot("effects")->AddComponent<CellDestroyedAnimateGenerator>();
        generator->template_ = &effectTemplate;
    }

    Template effectTemplate;
    CellDestroyedAnimateGenerator* generator = nullptr;
};

TEST_F(CellDestroyedAnimTest, TheEffectShowsTheTileWhereItWasThenGoesBackToThePool) {
    CellStoreView& store = PlaceStore({{0, 0}, {-4, 3}});
    CellView& tile = Cell(store, 1);
    tile.SetSkin(&skin);
    // The skin has ten pictures, so index 17 wraps round to picture 7, which the texture check
    // below expects.
    tile.SetIconIndex(17);
    tile.GetTransform().SetRotation(30);

    CellDestroyedAnimView* effect = generator->Generate(tile);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Owner().Parent(), &generator->Owner());
    EXPECT_TRUE(effect->Owner().ActiveSelf());
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{-4, 3, 0}));
    EXPECT_FLOAT_EQ(effect->GetTransform().Rotation(), 30);
    EXPECT_EQ(effect->view->IconIndex(), 17);
    EXPECT_EQ(effect->view->TargetTexture(), pictures[7].get());

    // 0.45 of the 0.5 seconds have passed here; the next step brings the total to 0.55, just past
    // the return to the pool.
    host.StepSeconds(kAliveTime * 0.9);
    EXPECT_TRUE(effect->Owner().ActiveSelf());
    EXPECT_LT(dynamic_cast<CellView*>(effect->view)->meshRenderer->color.a, 0.5f) << "it fades as it goes";
    host.StepSeconds(kAliveTime * 0.2);
    EXPECT_FALSE(effect->Owner().ActiveSelf());

    // The second tile stands on another square, so the same pointer at a new position shows that
    // Setup ran again on the reused effect.
    Cell(store, 0).SetSkin(&skin);
    EXPECT_EQ(generator->Generate(Cell(store, 0)), effect) << "a finished effect is reused";
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace ly
