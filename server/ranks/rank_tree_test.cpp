#include "server/ranks/rank_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace linkyard::scores {
namespace {

// Positions, walks and sizes from the tree against a std::set of the same keys.
void ExpectSameAs(const RankTree& tree, const std::set<RankKey>& reference, std::mt19937& random) {
    ASSERT_TRUE(tree.Consistent());
    ASSERT_EQ(tree.Size(), static_cast<int64_t>(reference.size()));
    std::vector<RankKey> walked;
    for (auto cursor = tree.At(0); cursor.Valid(); cursor.Next()) walked.push_back(cursor.Key());
    ASSERT_TRUE(std::equal(walked.begin(), walked.end(), reference.begin(), reference.end()));
    for (int probe = 0; probe < 50 && !reference.empty(); ++probe) {
        const auto position = static_cast<int64_t>(random() % reference.size());
        const RankKey& key = *std::next(reference.begin(), position);
        EXPECT_EQ(tree.CountBefore(key), position);
        EXPECT_EQ(tree.At(position).Key(), key);
        // A key that is not there counts the keys before where it would go.
        const RankKey absent{key.negatedScore, key.playerId + 1};
        if (!reference.contains(absent)) {
            EXPECT_EQ(tree.CountBefore(absent),
                      std::distance(reference.begin(), reference.lower_bound(absent)));
        }
    }
    EXPECT_FALSE(tree.At(tree.Size()).Valid());
    EXPECT_FALSE(tree.At(-1).Valid());
}

// Random inserts and erases over few scores (many ties), through splits and merges at every level:
// tens of thousands of keys make several levels of inner nodes, and draining ends in one leaf again.
TEST(RankTreeTest, AgreesWithASetThroughGrowthChurnAndDraining) {
    RankTree tree;
    std::set<RankKey> reference;
    std::mt19937 random(3);
    auto randomKey = [&] {
        return RankKey{-static_cast<int64_t>(random() % 300), static_cast<int64_t>(random() % 40000)};
    };
    const struct {
        int steps;
        int insertPercent;
    } phases[] = {{30000, 90}, {30000, 50}, {60000, 10}};
    for (const auto& phase : phases) {
        for (int step = 0; step < phase.steps; ++step) {
            const RankKey key = randomKey();
            if (static_cast<int>(random() % 100) < phase.insertPercent)
                ASSERT_EQ(tree.Insert(key), reference.insert(key).second);
            else
                ASSERT_EQ(tree.Erase(key), reference.erase(key) == 1);
        }
        ExpectSameAs(tree, reference, random);
    }
    for (const RankKey& key : std::set<RankKey>(reference)) ASSERT_TRUE(tree.Erase(key));
    reference.clear();
    ExpectSameAs(tree, reference, random);
    EXPECT_FALSE(tree.Erase({0, 1}));
}

// Keys that always arrive at one end of the table (scores only ever rising or falling) fill the
// first or last leaf each time; keys in random order leave nodes of every fill. Taking keys away
// from one end then empties the nodes on that side, which must borrow from full neighbours or
// merge with them.
TEST(RankTreeTest, KeepsOrderWhenKeysAreTakenFromOneEnd) {
    enum class Order { Ascending, Descending, Shuffled };
    for (Order order : {Order::Ascending, Order::Descending, Order::Shuffled}) {
        for (bool eraseFromFront : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "order " << static_cast<int>(order) << ", from front " << eraseFromFront);
            std::mt19937 random(5);
            std::vector<RankKey> keys;
            for (int64_t i = 0; i < 40000; ++i) keys.push_back({order == Order::Descending ? -i : i, 7});
            if (order == Order::Shuffled) std::shuffle(keys.begin(), keys.end(), random);
            RankTree tree;
            for (const RankKey& key : keys) tree.Insert(key);
            std::set<RankKey> reference(keys.begin(), keys.end());
            ExpectSameAs(tree, reference, random);
            while (reference.size() > 100) {
                const RankKey key = eraseFromFront ? *reference.begin() : *reference.rbegin();
                ASSERT_TRUE(tree.Erase(key));
                reference.erase(key);
                if (reference.size() % 4000 == 0) {
                    ASSERT_TRUE(tree.Consistent());
                }
            }
            ExpectSameAs(tree, reference, random);
        }
    }
}

}  // namespace
}  // namespace linkyard::scores
