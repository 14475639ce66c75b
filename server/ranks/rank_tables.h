#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/ranks/rank_index.h"

namespace linkyard::scores {

enum class TimeSpan { Today, Week, All };

// One score table: a game's all-time table, or its table of one day or one week.
struct TableKey {
    std::string app;
    TimeSpan span = TimeSpan::All;
    int64_t period = 0;  // day or week number; 0 for all-time
    auto operator<=>(const TableKey&) const = default;
};

// Every score table of the server. Higher scores rank first; equal scores rank by the older
// player id. Callers serialise access.
class RankTables {
public:
    virtual ~RankTables() = default;
    virtual void Set(const TableKey& table, int64_t playerId, int64_t score) = 0;
    // Keeps the higher of the held score and this one.
    virtual void Raise(const TableKey& table, int64_t playerId, int64_t score) = 0;
    // 1-based rank, or 0 when the player has no score in the table.
    virtual int64_t RankOf(const TableKey& table, int64_t playerId) = 0;
    virtual std::optional<int64_t> ScoreOf(const TableKey& table, int64_t playerId) = 0;
    virtual int64_t Size(const TableKey& table) = 0;
    struct Standing {
        int64_t rank = 0;  // 0: no score in the table
        int64_t score = 0;
        int64_t size = 0;  // players in the table
    };
    // RankOf, ScoreOf and Size at once (for Redis in one round trip).
    virtual Standing StandingOf(const TableKey& table, int64_t playerId);
    // The first rank a page of limit rows shows: 1, or around a ranked player the rank that puts
    // the player in the middle without running past the end of the table.
    static int64_t FirstShown(const Standing& standing, bool around, int64_t limit);
    struct Page {
        Standing standing;
        std::vector<RankedEntry> rows;
    };
    // The player's standing and the page of rows from FirstShown (the first rows come with the
    // standing in one round trip to Redis).
    virtual Page PageOf(const TableKey& table, int64_t playerId, bool around, int64_t limit);
    // Up to count entries from the 1-based rank first on.
    virtual std::vector<RankedEntry> Range(const TableKey& table, int64_t first, int64_t count) = 0;
    // Forgets the days or weeks before period: no one asks for them again.
    virtual void DropBefore(const std::string& app, TimeSpan span, int64_t period) = 0;
    // True when the tables must be filled from storage at start (always for memory; for a
    // shared store only when it has lost them).
    virtual bool NeedsRebuild() = 0;
};

// The tables of a single server process, in memory.
class MemoryRankTables final : public RankTables {
public:
    void Set(const TableKey& table, int64_t playerId, int64_t score) override;
    void Raise(const TableKey& table, int64_t playerId, int64_t score) override;
    int64_t RankOf(const TableKey& table, int64_t playerId) override;
    std::optional<int64_t> ScoreOf(const TableKey& table, int64_t playerId) override;
    int64_t Size(const TableKey& table) override;
    Standing StandingOf(const TableKey& table, int64_t playerId) override;
    std::vector<RankedEntry> Range(const TableKey& table, int64_t first, int64_t count) override;
    void DropBefore(const std::string& app, TimeSpan span, int64_t period) override;
    bool NeedsRebuild() override { return true; }

private:
    const RankIndex* Find(const TableKey& table) const;
    std::map<TableKey, RankIndex> _tables;
};

}  // namespace linkyard::scores
