/*
 * Checks the store on boards made by the real builder: hit testing, which tiles count as showing,
 * what the fitted camera covers, and how Init adapts its size to the screen.
 */
#include "connect/cells/cell_store_view.h"

#include "connect/cells/cell_test_fixture.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"

namespace ly {
namespace {

using CellStoreViewTest = CellTestFixture;

TEST_F(CellStoreViewTest, GetCellFindsATileLessThanHalfASquareFromItsCentre) {
    CellStoreView& store = PlaceStore({{0, 0}, {-3, 2}});
    ICellView* far = &Cell(store, 1);
    struct Case {
        Vector3 offset;
        bool found;
    };
    // The cases lie just inside and exactly on the half-square limit. The second also has z = 7,
    // which must not matter, and the last is inside in x but on the limit in y, so both axes have
    // to pass.
    for (Case c : {Case{{0.49f, 0.49f, 0}, true}, Case{{-0.49f, -0.49f, 7}, true}, Case{{0.5f, 0, 0}, false},
                   Case{{0, -0.5f, 0}, false}, Case{{0.49f, 0.5f, 0}, false}}) {
        ICellView* hit = store.GetCell(Vector3{-3, 2, 0} + c.offset);
        EXPECT_EQ(hit, c.found ? far : nullptr) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(CellStoreViewTest, InvisibleTilesStayOnTheBoardHiddenOnesLeaveIt) {
    CellStoreView& store = PlaceStore({{0, 0}, {1, 0}, {2, 0}});
    // SetVisible leaves the tile's object active, while Hide deactivates it, and only the latter
    // takes the tile out of ShowingCells.
    Cell(store, 0).SetVisible(false);
    Cell(store, 1).Hide();

    EXPECT_EQ(store.ShowingCells(), (std::vector<ICellView*>{&Cell(store, 0), &Cell(store, 2)}));
    EXPECT_EQ(store.GetCell({0, 0, 0}), &Cell(store, 0));
    EXPECT_EQ(store.GetCell({1, 0, 0}), nullptr);
    EXPECT_TRUE(Cell(store, 0).Showing());
    EXPECT_FALSE(Cell(store, 1).Showing());

    Cell(store, 1).Show();
    EXPECT_EQ(store.ShowingCells().size(), 3u);
}

TEST_F(CellStoreViewTest, TheBuiltCameraShowsEveryTileAndItsRing) {
    // Four corner tiles are enough, as the camera is fitted to their box: 12 by 8 squares, or 14
    // by 10 with the ring. Width decides, so the view spans x from -3.5 to 10.5 and the ring's
    // corner centres at -3 and 10 fit inside.
    CellStoreView& store = PlaceStore({{-2, -1}, {9, -1}, {-2, 6}, {9, 6}});
    Camera* camera = store.CameraView();
    ASSERT_NE(camera, nullptr);
    for (Vector3 corner : {Vector3{-3, -2, 0}, Vector3{10, 7, 0}}) {
        Vector3 viewport = camera->WorldToViewportPoint(corner);
        EXPECT_GE(viewport.x, 0);
        EXPECT_LE(viewport.x, 1);
        EXPECT_GE(viewport.y, 0);
        EXPECT_LE(viewport.y, 1);
    }
}

TEST_F(CellStoreViewTest, InitZoomsOutOnScreensNarrowerThanTheLayoutOnlyWhenFittingWidth) {
    struct Case {
        TargetAspect target;
        Vector2 layout;
        float expectedSize;
    };
    // The headless screen is 720x1280 (9:16).
    // A screen wider than the layout ({1, 2}) keeps the size: zooming in would push the board over the side
    // buttons.
    for (Case c : {Case{TargetAspect::Width, {9, 16}, 4}, Case{TargetAspect::Width, {3, 4}, 4 / 0.75f},
                   Case{TargetAspect::Width, {1, 2}, 4}, Case{TargetAspect::Height, {3, 4}, 4}}) {
        CellStoreView& store = PlaceStore({{0, 0}});
        MapCameraView* mapCamera = store.GetMapCameraView();
        mapCamera->targetAspect = c.target;
        mapCamera->defaultCameraAspect = c.layout;
        // The builder has already fitted a size, so a known one is set before Init scales it.
        store.CameraView()->orthographicSize = 4;
        store.Init();
        EXPECT_FLOAT_EQ(store.CameraView()->orthographicSize, c.expectedSize);
    }
}

TEST_F(CellStoreViewTest, DebugLogCellCountNamesTheShowingTilesAndTheirParity) {
    CellStoreView& store = PlaceStore({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Cell(store, 3).Hide();
    // The capture has to exist before the call whose message it collects.
    LogCapture log;
    store.DebugLogCellCount();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CellCount:3, %2=1"));
}

}  // namespace
}  // namespace ly
