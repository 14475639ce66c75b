/*
 * Checks LinkProcess::FirstLinkedPair on random boards against a plain double loop that puts each
 * equal pair to LiteralLinkSearch. Both must name the same two indices, not merely agree that a
 * link exists, so the scan's shortcuts may not change which pair wins.
 */
#include "connect/link/link_process.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "connect/link/literal_link_search.h"

namespace ly {
namespace {

TEST(PairScanTest, FindsTheSamePairAsAskingTheLiteralSearchAboutEachPairInTurn) {
    std::mt19937 random(4417);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int found = 0, stuck = 0;
    for (int boardIndex = 0; boardIndex < 1200; ++boardIndex) {
        const int width = uniform(2, 12), height = uniform(1, 8), fill = uniform(40, 100);
        const int pictureCount = uniform(1, 40);
        std::vector<Vector2Int> tiles;
        // Tiles are listed row by row, and that order decides which pair counts as first. The
        // offsets put squares at x -3..8 and y -2..5, so negative positions are covered too.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (uniform(1, 100) <= fill) tiles.push_back({x - 3, y - 2});
        // No pair is possible here, and the board counts as neither found nor stuck.
        if (tiles.size() < 2) continue;
        std::vector<int> pictureOf(tiles.size());
        std::vector<const void*> pictures(tiles.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            pictureOf[i] = uniform(0, pictureCount - 1);
            pictures[i] = &pictureOf[pictureOf[i]];  // any address per picture will do
        }

        LiteralLinkSearch literal(tiles);
        LinkedPair expected;
        std::optional<std::vector<LiteralLinkSearch::P>> path;
        // Both conditions test expected.found, so the first hit ends both loops: pair (0, 5) beats
        // (1, 2).
        for (std::size_t i = 0; i < tiles.size() && !expected.found; ++i)
            for (std::size_t j = i + 1; j < tiles.size() && !expected.found; ++j)
                if (pictureOf[i] == pictureOf[j] &&
                    literal.GetLink({tiles[i].x, tiles[i].y}, {tiles[j].x, tiles[j].y}, 3, path))
                    expected = {true, i, j};

        const LinkedPair pair = LinkProcess::FirstLinkedPair(tiles, pictures);
        ASSERT_EQ(pair.found, expected.found) << "board " << boardIndex;
        if (expected.found) {
            EXPECT_EQ(pair.first, expected.first) << "board " << boardIndex;
            EXPECT_EQ(pair.second, expected.second) << "board " << boardIndex;
        }
        (expected.found ? found : stuck)++;
    }
    // The standard leaves the distribution's algorithm open, so tallies can differ between
    // libraries; these are lower bounds, not exact counts.
    EXPECT_GT(found, 300);
    EXPECT_GT(stuck, 100) << "stuck boards are where the scan does all its work";
}

}  // namespace
}  // namespace ly
