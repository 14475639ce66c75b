#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace linkyard::scores {

struct RankedEntry {
    int64_t playerId = 0;
    int64_t score = 0;
    int64_t rank = 0;  // 1 is the best
};

// One score table: a balanced tree in which every node knows the size of its subtree, so the
// rank of a player and the player at a rank are both found in O(log n).
// Higher scores rank first; equal scores rank by the older player id.
class RankIndex {
public:
    // Sets the player's score, inserting the player if new.
    void Set(int64_t playerId, int64_t score);
    void Remove(int64_t playerId);

    // 1-based rank, or 0 when the player has no score in this table.
    int64_t RankOf(int64_t playerId) const;
    bool Contains(int64_t playerId) const { return _scores.contains(playerId); }
    int64_t ScoreOf(int64_t playerId) const;

    // Up to count entries starting at the 1-based rank first.
    std::vector<RankedEntry> Range(int64_t first, int64_t count) const;

    int64_t Size() const { return static_cast<int64_t>(_scores.size()); }

private:
    using Key = std::pair<int64_t, int64_t>;  // (-score, player id)
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    Tree _tree;
    std::unordered_map<int64_t, int64_t> _scores;
};

}  // namespace linkyard::scores
