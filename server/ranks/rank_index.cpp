#include "server/ranks/rank_index.h"

namespace linkyard::scores {

void RankIndex::Set(int64_t playerId, int64_t score) {
    auto [it, inserted] = _scores.try_emplace(playerId, score);
    if (!inserted) {
        if (it->second == score) return;
        _tree.erase(Key{-it->second, playerId});
        it->second = score;
    }
    _tree.insert(Key{-score, playerId});
}

void RankIndex::Remove(int64_t playerId) {
    auto it = _scores.find(playerId);
    if (it == _scores.end()) return;
    _tree.erase(Key{-it->second, playerId});
    _scores.erase(it);
}

int64_t RankIndex::RankOf(int64_t playerId) const {
    auto it = _scores.find(playerId);
    if (it == _scores.end()) return 0;
    return static_cast<int64_t>(_tree.order_of_key(Key{-it->second, playerId})) + 1;
}

int64_t RankIndex::ScoreOf(int64_t playerId) const {
    auto it = _scores.find(playerId);
    return it == _scores.end() ? 0 : it->second;
}

std::vector<RankedEntry> RankIndex::Range(int64_t first, int64_t count) const {
    std::vector<RankedEntry> entries;
    if (first < 1 || count <= 0 || first > Size()) return entries;
    auto it = _tree.find_by_order(static_cast<size_t>(first - 1));
    for (int64_t rank = first; it != _tree.end() && rank < first + count; ++it, ++rank)
        entries.push_back({it->second, -it->first, rank});
    return entries;
}

}  // namespace linkyard::scores
