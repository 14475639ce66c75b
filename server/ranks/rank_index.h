#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "server/ranks/rank_tree.h"

namespace linkyard::scores {

struct RankedEntry {
    int64_t playerId = 0;
    int64_t score = 0;
    int64_t rank = 0;  // 1 is the best
};

// One score table: the players in rank order in a counted B+-tree, so the rank of a player and the
// players at a rank are both found in O(log n), and each player's score in an array by id.
// Higher scores rank first; equal scores rank by the older player id.
class RankIndex {
public:
    // Sets the player's score, inserting the player if new. Player ids are the store's, from 0 up.
    void Set(int64_t playerId, int64_t score);
    void Remove(int64_t playerId);

    // 1-based rank, or 0 when the player has no score in this table.
    int64_t RankOf(int64_t playerId) const;
    bool Contains(int64_t playerId) const { return _scores.Find(playerId) != nullptr; }
    int64_t ScoreOf(int64_t playerId) const;

    // Up to count entries starting at the 1-based rank first.
    std::vector<RankedEntry> Range(int64_t first, int64_t count) const;
    // The same, handed to visit(const RankedEntry&) one by one.
    template <class Visit>
    void ForEachInRange(int64_t first, int64_t count, Visit&& visit) const {
        if (first < 1 || count <= 0) return;
        int64_t rank = first;
        for (auto cursor = _tree.At(first - 1); cursor.Valid() && rank < first + count; cursor.Next(), ++rank)
            visit(RankedEntry{cursor.Key().playerId, -cursor.Key().negatedScore, rank});
    }

    int64_t Size() const { return _tree.Size(); }

private:
    // Scores by player id in pages made as ids appear: one memory read where a hash map would miss
    // twice. Ids are handed out one after another, so few pages go unused.
    class ScoresById {
    public:
        const int64_t* Find(int64_t playerId) const;
        // The slot of a player, made if new; *inserted tells which.
        int64_t& Slot(int64_t playerId, bool* inserted);
        void Clear(int64_t playerId);

    private:
        static constexpr int64_t kPageSize = 1024;
        struct Page {
            int64_t score[kPageSize];
            bool present[kPageSize] = {};
        };
        std::vector<std::unique_ptr<Page>> _pages;
    };

    RankTree _tree;
    ScoresById _scores;
};

}  // namespace linkyard::scores
