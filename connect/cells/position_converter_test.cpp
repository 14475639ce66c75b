/*
 * Checks rounding to grid squares and the conversion in both directions.
 */
#include "connect/cells/position_converter.h"

#include <gtest/gtest.h>

namespace ly {
namespace {

TEST(PositionConverterTest, RoundsToTheNearestSquareWithHalvesToEven) {
    PositionConverter converter({0, 0, 0});
    struct Case {
        float world;
        int grid;
    };
    // For -1.5 the floor is -2 with a fraction of one half; -2 is even, so it stays.
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2},
                   Case{0.49f, 0}, Case{0.51f, 1}, Case{-2.6f, -3}}) {
        EXPECT_EQ(converter.GridPosition({c.world, c.world, 9}), (Vector2Int{c.grid, c.grid})) << c.world;
    }
}

TEST(PositionConverterTest, GridAndWorldAreMeasuredFromTheSampleInStepsOfTheSize) {
    PositionConverter converter({2, -1, 3}, {0.5f, 2, 1});
    // (3 - 2) / 0.5 is 2 and (-5 + 1) / 2 is -2; z is ignored here and comes from the sample on
    // the way back.
    EXPECT_EQ(converter.GridPosition({3, -5, 0}), (Vector2Int{2, -2}));
    EXPECT_EQ(converter.WorldPosition({2, -2}), (Vector3{3, -5, 3}));
    EXPECT_EQ(converter.WorldPosition({0, 0}), (Vector3{2, -1, 3}));
}

}  // namespace
}  // namespace ly
