#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "server/ranks/rank_tables.h"

struct redisContext;
struct redisReply;

namespace linkyard::scores {

// Score tables in Redis sorted sets, shared by every server process that names the same Redis.
// A member is the player id padded to 20 digits and its sorted-set score is the negated game
// score, so ascending order is best first and equal scores fall back to the older id, exactly
// as in memory. Day and week tables expire on their own a while after they end.
class RedisRankTables final : public RankTables {
public:
    // redis://HOST:PORT or redis+unix://PATH
    explicit RedisRankTables(const std::string& url);
    ~RedisRankTables() override;
    RedisRankTables(const RedisRankTables&) = delete;
    RedisRankTables& operator=(const RedisRankTables&) = delete;

    void Set(const TableKey& table, int64_t playerId, int64_t score) override;
    void Raise(const TableKey& table, int64_t playerId, int64_t score) override;
    int64_t RankOf(const TableKey& table, int64_t playerId) override;
    std::optional<int64_t> ScoreOf(const TableKey& table, int64_t playerId) override;
    int64_t Size(const TableKey& table) override;
    Standing StandingOf(const TableKey& table, int64_t playerId) override;
    std::vector<RankedEntry> Range(const TableKey& table, int64_t first, int64_t count) override;
    Page PageOf(const TableKey& table, int64_t playerId, bool around, int64_t limit) override;
    void DropBefore(const std::string&, TimeSpan, int64_t) override {}  // keys expire
    bool NeedsRebuild() override;

    // Removes every key of the score server, for tests that need empty tables.
    void Clear();

private:
    struct Reply;
    Reply Command(const std::vector<std::string>& args);
    // Sends every command before reading the first reply.
    std::vector<Reply> Pipeline(const std::vector<std::vector<std::string>>& commands);
    void Add(const TableKey& table, int64_t playerId, int64_t score, const char* flag);
    // From the replies to ZRANK, ZSCORE and ZCARD, and to ZRANGE WITHSCORES from the rank first.
    static Standing StandingFrom(const redisReply& rank, const redisReply& score, const redisReply& size);
    static std::vector<RankedEntry> EntriesFrom(const redisReply& members, int64_t first);

    std::mutex _mutex;
    redisContext* _context = nullptr;
};

}  // namespace linkyard::scores
