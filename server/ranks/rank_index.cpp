/*
 * Keeps each score in two places: the paged array, which answers by player id, and the tree, whose
 * (-score, id) keys give the order. A change reads the held score from the array first, because
 * the tree finds an old entry only by its full key. Rank lookups take the same route, from id to
 * score to key.
 */
#include "server/ranks/rank_index.h"

#include <algorithm>
#include <stdexcept>

namespace linkyard::scores {

const int64_t* RankIndex::ScoresById::Find(int64_t playerId) const {
    if (playerId < 0) return nullptr;
    const auto page = static_cast<size_t>(playerId / kPageSize);
    if (page >= _pages.size() || !_pages[page]) return nullptr;
    const Page& found = *_pages[page];
    const int64_t slot = playerId % kPageSize;
    return found.present[slot] ? &found.score[slot] : nullptr;
}

int64_t& RankIndex::ScoresById::Slot(int64_t playerId, bool* inserted) {
    if (playerId < 0) throw std::invalid_argument("a player id is never negative");
    const auto page = static_cast<size_t>(playerId / kPageSize);
    if (page >= _pages.size()) _pages.resize(page + 1);
    if (!_pages[page]) _pages[page] = std::make_unique<Page>();
    Page& found = *_pages[page];
    const int64_t slot = playerId % kPageSize;
    *inserted = !found.present[slot];
    found.present[slot] = true;
    return found.score[slot];
}

void RankIndex::ScoresById::Clear(int64_t playerId) {
    if (playerId < 0) return;
    const auto page = static_cast<size_t>(playerId / kPageSize);
    // The score stays behind; the flag alone decides whether Find reports it.
    if (page < _pages.size() && _pages[page]) _pages[page]->present[playerId % kPageSize] = false;
}

void RankIndex::Set(int64_t playerId, int64_t score) {
    bool inserted = false;
    int64_t& held = _scores.Slot(playerId, &inserted);
    if (!inserted) {
        if (held == score) return;
        // The old key is built from held, so this comes before held is overwritten. Otherwise the
        // stale key would stay and the player would count twice.
        _tree.Erase({-held, playerId});
    }
    held = score;
    _tree.Insert({-score, playerId});
}

void RankIndex::Remove(int64_t playerId) {
    const int64_t* held = _scores.Find(playerId);
    if (!held) return;
    _tree.Erase({-*held, playerId});
    _scores.Clear(playerId);
}

int64_t RankIndex::RankOf(int64_t playerId) const {
    const int64_t* held = _scores.Find(playerId);
    // With keys (-50, 3), (-50, 7) and (-40, 1), player 7 has one key before it and ranks 2.
    return held ? _tree.CountBefore({-*held, playerId}) + 1 : 0;
}

int64_t RankIndex::ScoreOf(int64_t playerId) const {
    const int64_t* held = _scores.Find(playerId);
    return held ? *held : 0;
}

std::vector<RankedEntry> RankIndex::Range(int64_t first, int64_t count) const {
    std::vector<RankedEntry> entries;
    // With 10 players, first 8 and count 5, min(5, 3) reserves 3. A first further past the end
    // would make that number negative and the cast huge.
    if (first >= 1 && count > 0 && first <= Size())
        entries.reserve(static_cast<size_t>(std::min(count, Size() - first + 1)));
    ForEachInRange(first, count, [&](const RankedEntry& entry) { entries.push_back(entry); });
    return entries;
}

}  // namespace linkyard::scores
