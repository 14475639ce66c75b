/*
 * Lays out one grid of five cells, one of them inactive, through a single headless frame and
 * checks positions and size.
 */
#include "platform/engine/grid_layout_group.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

TEST(GridLayoutGroup, PlacesActiveChildrenInRowsTopDownAndFitsTheHeight) {
    HeadlessHost host;
    auto detached = GameObject::Create("grid");
    detached->AddComponent<RectTransform>()->Place({0.5f, 1}, {}, {500, 10});
    auto* grid = detached->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {20, 10};
    grid->paddingTop = 5;
    grid->paddingBottom = 7;
    grid->columns = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(detached->CreateChild("cell")->AddComponent<RectTransform>());
    cells[1]->Owner().SetActive(false);  // skipped, as if it were not there
    GameObject* object = host.ActiveScene().AddRoot(std::move(detached));
    // The frame's LateUpdate does the layout; the test does not call Layout itself.
    host.Step();

    auto at = [](RectTransform* r) { return std::make_pair(r->anchoredPosition.x, r->anchoredPosition.y); };
    // The full row is 340 wide, so the first cell starts at -170.
    const float left = -(3 * 100 + 2 * 20) / 2.f;
    EXPECT_EQ(at(cells[0]), std::make_pair(left, -5.f));
    // Takes the second column because cells[1] is inactive; one column step is 100 + 20.
    EXPECT_EQ(at(cells[2]), std::make_pair(left + 120, -5.f));
    EXPECT_EQ(at(cells[3]), std::make_pair(left + 240, -5.f));
    // The fourth placed cell opens the second row, at -(5 + 80 + 10).
    EXPECT_EQ(at(cells[4]), std::make_pair(left, -95.f));
    EXPECT_EQ(cells[4]->Size().x, 100);
    // Two rows and the one gap between them: 182.
    EXPECT_FLOAT_EQ(object->GetComponent<RectTransform>()->Size().y, 5 + 7 + 80 * 2 + 10);
    // Only the height is fitted, so the width stays although the row needs less.
    EXPECT_FLOAT_EQ(object->GetComponent<RectTransform>()->Size().x, 500);
}

}  // namespace
}  // namespace ly
