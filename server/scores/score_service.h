#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "server/ranks/rank_tables.h"
#include "server/scores/seed_players.h"
#include "server/store/group_commit.h"
#include "server/store/score_store.h"

namespace linkyard::scores {

enum class TableMode { Normal, Around };

struct TableRow {
    int64_t playerId = 0;
    std::string name;
    int64_t score = 0;
    int64_t rank = 0;
    std::string publicData;
    std::string privateData;  // filled for the player's own row only
};

// A row as it stands while the service's lock is held: its texts are valid only during the call
// that hands it over. privateData is set for the caller's own row only.
struct TableRowView {
    int64_t playerId = 0;
    std::string_view name;
    int64_t score = 0;
    int64_t rank = 0;
    std::string_view publicData;
    std::optional<std::string_view> privateData;
};
using RowVisitor = std::function<void(const TableRowView&)>;

struct ScoreTable {
    TableRow currentUser;
    // The rows of a table from its first row on: the same object for every caller while the
    // table stands still, so an answer built from it can be kept too. Null when the rows went
    // to the visitor instead.
    std::shared_ptr<const std::vector<TableRow>> top;
};

// Any of the four fields a player may change; absent ones stay as they are.
struct PlayerChange {
    std::optional<int64_t> score;
    std::optional<std::string> name;
    std::optional<std::string> privateData;
    std::optional<std::string> publicData;
};

// The players, their tokens and the score tables. A single process holds players and tokens in
// memory and ranks in memory tables; processes that share a store and Redis tables (shared mode)
// read players and tokens from the store and cache only what never changes. Every change is
// written through the group commit, and every answer that reports it waits until it is durable.
class ScoreService {
public:
    using Clock = std::function<int64_t()>;  // seconds since 1970
    static constexpr int64_t kTokenLifetime = 30 * 24 * 3600;

    // Shared mode when ranks are given; it needs a store with shared lookups.
    ScoreService(ScoreStore& store, std::set<std::string> apps, Clock clock,
                 std::unique_ptr<RankTables> sharedRanks = nullptr);

    bool KnowsApp(const std::string& app) const { return _apps.contains(app); }

    struct Login {
        std::string token;
        PlayerRow player;
    };
    // done(nullopt) when the login could not be made durable.
    void LogIn(const std::string& app, const std::string& deviceId,
               std::function<void(std::optional<Login>)> done);

    // The player a token belongs to, if the token is live.
    std::optional<int64_t> Authenticate(const std::string& token) const;
    std::optional<std::string> AppOf(int64_t playerId) const;

    void Change(int64_t playerId, const PlayerChange& change, std::function<void(bool durable)> done);

    // Rows from the first on come back in the table, kept while the table stands still; any
    // others go to otherRows one by one, in rank order, straight from memory.
    ScoreTable Table(int64_t playerId, TimeSpan span, TableMode mode, int64_t limit,
                     const RowVisitor& otherRows) const;

    // Writes generated players straight to storage, for local tables and benchmarks.
    // progress hears the number written so far after every batch.
    void Seed(const std::string& app, int64_t count, SeedPlayers& players,
              const std::function<void(int64_t)>& progress = {});

    int64_t PlayerCount() const;
    const GroupCommit& Commits() const { return _commits; }
    void DrainWrites() { _commits.Drain(); }

private:
    int64_t Day(int64_t now) const { return now / 86400; }
    // Weeks start on Monday; day 0 was a Thursday.
    int64_t Week(int64_t now) const { return (Day(now) + 3) / 7; }
    int64_t Period(TimeSpan span, int64_t now) const;
    TableKey KeyOf(const std::string& app, TimeSpan span, int64_t now) const {
        return TableKey{app, span, Period(span, now)};
    }
    void LoadAll(int64_t now);
    void RebuildSharedRanks(int64_t now);
    void LogInShared(const std::string& app, const std::string& deviceId, std::string token, int64_t now,
                     std::function<void(std::optional<Login>)> done);
    // Updates the tables for a new score; returns the period rows to store. Called with _mutex held.
    std::vector<WriteOp> ApplyScore(const std::string& app, int64_t playerId, int64_t score, int64_t now);
    // Forgets the tables of days and weeks that ended before now. Called with _mutex held.
    void DropEndedPeriods(int64_t now);
    // DropEndedPeriods, taking _mutex only when a period has ended.
    void NoteNewPeriods(int64_t now);
    // The group commit's hook: applies a durable batch of writes to the players and tables in memory.
    void ApplyBatch(const std::vector<WriteOp>& batch);
    // The players behind a table's rows: in memory, or in shared mode read from the store into fetched.
    // One for each id, null for an unknown player.
    std::vector<const PlayerRow*> PlayersFor(const std::vector<int64_t>& ids,
                                             std::vector<PlayerRow>& fetched) const;
    // The rows of these entries. Called with _mutex held. Fills the own row of player self in the
    // same lookup, if asked.
    std::shared_ptr<const std::vector<TableRow>> Rows(const std::vector<RankedEntry>& entries,
                                                      int64_t self = 0, TableRow* selfRow = nullptr) const;
    static void FillOwnRow(const PlayerRow& player, TableRow& row);
    std::shared_ptr<const std::vector<TableRow>> CachedTopRows(const TableKey& key, int64_t limit) const;

    ScoreStore& _store;
    const std::set<std::string> _apps;
    const Clock _clock;

    mutable std::shared_mutex _mutex;
    std::unordered_map<int64_t, PlayerRow> _players;
    std::unordered_map<std::string, int64_t> _playerByDevice;  // app + '\n' + device id
    struct LiveToken {
        int64_t playerId;
        int64_t createdAt;
    };
    mutable std::unordered_map<std::string, LiveToken> _tokens;  // by digest; in shared mode a cache
    std::unique_ptr<RankTables> _ranks;
    SharedLookups* _shared = nullptr;                         // null for a single process
    mutable std::unordered_map<int64_t, std::string> _appOf;  // shared mode: a player's app never changes
    int64_t _nextPlayerId = 1;
    int64_t _day = 0, _week = 0;  // the newest periods seen, to drop the ones before

    // The rows from rank 1 by table and limit, valid while nothing a table shows has changed.
    // Only for a single process: in shared mode others change the tables unseen.
    uint64_t _tablesVersion = 0;  // under _mutex
    mutable std::mutex _cacheMutex;
    mutable uint64_t _cachedVersion = 0;
    mutable std::map<std::pair<TableKey, int64_t>, std::shared_ptr<const std::vector<TableRow>>> _topRows;

    GroupCommit _commits;
};

}  // namespace linkyard::scores
