/*
 * Applies the same changes to a RankIndex and a std::map, then sorts the map's content by negated
 * score and id and expects the same size, ranks and page of rows. The comparison comes once, after
 * the last change.
 */
#include "server/ranks/rank_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace linkyard::scores {
namespace {

// Ranks from the tree against a sort of every score, over random inserts, changes and removals.
TEST(RankIndexTest, AgreesWithASortedListUnderRandomChanges) {
    RankIndex index;
    std::map<int64_t, int64_t> scores;
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const int64_t player = random() % 200;
        if (random() % 5 == 0) {
            // The player may be absent at this point, so removing an unknown id is exercised too.
            index.Remove(player);
            scores.erase(player);
        } else {
            const int64_t score = random() % 50;  // many ties
            index.Set(player, score);
            scores[player] = score;
        }
    }
    std::vector<std::pair<int64_t, int64_t>> sorted;  // (-score, player)
    for (auto [player, score] : scores) sorted.emplace_back(-score, player);
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(index.Size(), static_cast<int64_t>(sorted.size()));
    for (size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(index.RankOf(sorted[i].second), static_cast<int64_t>(i) + 1);
    // Ranks are 1-based and sorted is 0-based, so ranks 11 to 15 are sorted[10] to sorted[14].
    auto page = index.Range(11, 5);
    ASSERT_EQ(page.size(), 5u);
    for (size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(page[i].playerId, sorted[10 + i].second);
        EXPECT_EQ(page[i].score, -sorted[10 + i].first);
        EXPECT_EQ(page[i].rank, static_cast<int64_t>(11 + i));
    }
    // The ids drawn above stay below 200, so 999 never had a score.
    EXPECT_EQ(index.RankOf(999), 0);
    EXPECT_TRUE(index.Range(index.Size() + 1, 5).empty());
    EXPECT_EQ(index.Range(index.Size(), 5).size(), 1u);
}

}  // namespace
}  // namespace linkyard::scores
