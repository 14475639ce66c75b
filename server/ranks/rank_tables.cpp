/*
 * Maps a table key to its RankIndex and works out which rows a page shows. Reads in memory go
 * through Find and give zeros, nothing or an empty list for an unknown table, while Set and Raise
 * create it. The base class builds standings and pages from the other virtual calls, so an
 * implementation can override them to save lookups.
 */
#include "server/ranks/rank_tables.h"

#include <algorithm>

namespace linkyard::scores {

RankTables::Standing RankTables::StandingOf(const TableKey& table, int64_t playerId) {
    return {RankOf(table, playerId), ScoreOf(table, playerId).value_or(0), Size(table)};
}

int64_t RankTables::FirstShown(const Standing& standing, bool around, int64_t limit) {
    if (!around || standing.rank == 0) return 1;
    // Rank 50 of 100 with limit 10 gives min(46, 91) = 46, so rows 46 to 55; rank 98 gives min(94,
    // 91) = 91, so the page ends at 100. The outer max covers tables shorter than a page.
    return std::max<int64_t>(1, std::min(standing.rank - (limit - 1) / 2, standing.size - limit + 1));
}

RankTables::Page RankTables::PageOf(const TableKey& table, int64_t playerId, bool around, int64_t limit) {
    Page page{StandingOf(table, playerId), {}};
    page.rows = Range(table, FirstShown(page.standing, around, limit), limit);
    return page;
}

const RankIndex* MemoryRankTables::Find(const TableKey& table) const {
    auto it = _tables.find(table);
    return it == _tables.end() ? nullptr : &it->second;
}

void MemoryRankTables::Set(const TableKey& table, int64_t playerId, int64_t score) {
    _tables[table].Set(playerId, score);
}

void MemoryRankTables::Raise(const TableKey& table, int64_t playerId, int64_t score) {
    RankIndex& index = _tables[table];
    // ScoreOf gives 0 for an absent player, so without Contains a first score of 0 or below would
    // be lost.
    if (!index.Contains(playerId) || index.ScoreOf(playerId) < score) index.Set(playerId, score);
}

int64_t MemoryRankTables::RankOf(const TableKey& table, int64_t playerId) {
    const RankIndex* index = Find(table);
    return index ? index->RankOf(playerId) : 0;
}

std::optional<int64_t> MemoryRankTables::ScoreOf(const TableKey& table, int64_t playerId) {
    const RankIndex* index = Find(table);
    if (!index || !index->Contains(playerId)) return std::nullopt;
    return index->ScoreOf(playerId);
}

int64_t MemoryRankTables::Size(const TableKey& table) {
    const RankIndex* index = Find(table);
    return index ? index->Size() : 0;
}

RankTables::Standing MemoryRankTables::StandingOf(const TableKey& table, int64_t playerId) {
    // One map lookup serves all three numbers; the base version would make three.
    const RankIndex* index = Find(table);
    if (!index) return {};
    return {index->RankOf(playerId), index->ScoreOf(playerId), index->Size()};
}

std::vector<RankedEntry> MemoryRankTables::Range(const TableKey& table, int64_t first, int64_t count) {
    const RankIndex* index = Find(table);
    return index ? index->Range(first, count) : std::vector<RankedEntry>{};
}

void MemoryRankTables::DropBefore(const std::string& app, TimeSpan span, int64_t period) {
    std::erase_if(_tables, [&](const auto& entry) {
        // The comparison is strict, so period itself stays: 20 drops 19 and keeps 20.
        return entry.first.app == app && entry.first.span == span && entry.first.period < period;
    });
}

}  // namespace linkyard::scores
