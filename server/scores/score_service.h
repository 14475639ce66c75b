#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "server/ranks/rank_index.h"
#include "server/store/group_commit.h"
#include "server/store/score_store.h"

namespace linkyard::scores {

enum class TimeSpan { Today, Week, All };
enum class TableMode { Normal, Around };

struct TableRow {
    int64_t playerId = 0;
    std::string name;
    int64_t score = 0;
    int64_t rank = 0;
    std::string publicData;
    std::string privateData;  // filled for the player's own row only
};

struct ScoreTable {
    TableRow currentUser;
    std::vector<TableRow> top;
};

// Any of the four fields a player may change; absent ones stay as they are.
struct PlayerChange {
    std::optional<int64_t> score;
    std::optional<std::string> name;
    std::optional<std::string> privateData;
    std::optional<std::string> publicData;
};

// The players, their tokens and the score tables, held in memory for reads and written through
// the group commit. Every answer that reports a change is given only once the change is durable.
class ScoreService {
public:
    using Clock = std::function<int64_t()>;  // seconds since 1970
    static constexpr int64_t kTokenLifetime = 30 * 24 * 3600;

    ScoreService(ScoreStore& store, std::set<std::string> apps, Clock clock);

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

    ScoreTable Table(int64_t playerId, TimeSpan span, TableMode mode, int64_t limit) const;

    // Writes generated players straight to storage, for local tables and benchmarks.
    void Seed(const std::string& app, int64_t count, uint64_t randomSeed);

    int64_t PlayerCount() const;
    const GroupCommit& Commits() const { return _commits; }
    void DrainWrites() { _commits.Drain(); }

private:
    struct TableKey {
        std::string app;
        TimeSpan span;
        int64_t period;
        auto operator<=>(const TableKey&) const = default;
    };
    int64_t Day(int64_t now) const { return now / 86400; }
    // Weeks start on Monday; day 0 was a Thursday.
    int64_t Week(int64_t now) const { return (Day(now) + 3) / 7; }
    int64_t Period(TimeSpan span, int64_t now) const;
    RankIndex& TableFor(const std::string& app, TimeSpan span, int64_t now);
    const RankIndex* FindTable(const std::string& app, TimeSpan span, int64_t now) const;
    std::vector<WriteOp> ApplyScore(PlayerRow& player, int64_t score, int64_t now);
    TableRow RowOf(const PlayerRow& player, int64_t rank) const;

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
    std::unordered_map<std::string, LiveToken> _tokens;  // by digest
    std::map<TableKey, RankIndex> _tables;
    int64_t _nextPlayerId = 1;

    GroupCommit _commits;
};

}  // namespace linkyard::scores
