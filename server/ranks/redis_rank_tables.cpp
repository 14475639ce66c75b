/*
 * Keeps score tables in Redis sorted sets over one hiredis connection, which _mutex guards. A
 * public method locks it, turns table and player into a key and a member, and sends its commands
 * through Pipeline, which returns one reply for each command in order. Game scores are negated on
 * the way in and again on the way out. Command, Pipeline and the two decoding helpers take no lock
 * themselves.
 */
#include "server/ranks/redis_rank_tables.h"

#include <hiredis/hiredis.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace linkyard::scores {
namespace {

// The marker shares the prefix of the tables, so the pattern in Clear removes it as well.
constexpr const char* kPrefix = "linkyard-scores:";
constexpr const char* kBuiltMarker = "linkyard-scores:built";

// Redis orders members of equal score by their bytes, and padding makes that the order of the
// numbers: unpadded, "10" would come before "9". Player 42 becomes "00000000000000000042". Twenty
// characters also fit the longest int64_t with its sign, so 24 bytes leave room for the
// terminator.
std::string Member(int64_t playerId) {
    char text[24];
    std::snprintf(text, sizeof text, "%020lld", static_cast<long long>(playerId));
    return text;
}

// The enum value is the index into kSpans, so the names must stay in the order of TimeSpan. App
// "chess" with period 2900 of the week gives "linkyard-scores:chess:week:2900".
std::string KeyOf(const TableKey& table) {
    static constexpr const char* kSpans[] = {"today", "week", "all"};
    return kPrefix + table.app + ":" + kSpans[static_cast<int>(table.span)] + ":" +
           std::to_string(table.period);
}

// Seconds a finished day or week stays readable before Redis drops it.
int64_t LifetimeOf(TimeSpan span) { return span == TimeSpan::Today ? 3 * 86400 : 9 * 86400; }

// Returns a connected context that the caller must free, or throws.
redisContext* Connect(const std::string& url) {
    redisContext* context = nullptr;
    if (url.starts_with("redis+unix://")) {
        context = redisConnectUnix(url.substr(13).c_str());
    } else if (url.starts_with("redis://")) {
        std::string rest = url.substr(8);
        // Cutting at the slash keeps a path out of the port: "db1:6380/0" becomes "db1:6380", then
        // host "db1" and port 6380. Without a colon the port is 6379, and a port that is not a
        // number makes std::stoi throw.
        if (auto slash = rest.find('/'); slash != std::string::npos) rest.resize(slash);
        const size_t colon = rest.rfind(':');
        const std::string host = colon == std::string::npos ? rest : rest.substr(0, colon);
        const int port = colon == std::string::npos ? 6379 : std::stoi(rest.substr(colon + 1));
        context = redisConnect(host.c_str(), port);
    } else {
        throw std::runtime_error("a Redis URL starts with redis:// or redis+unix://");
    }
    if (!context || context->err) {
        // The message is copied first because errstr lives inside the context that redisFree
        // releases. A null context means that hiredis could not allocate one.
        std::string message = context ? context->errstr : "out of memory";
        redisFree(context);
        throw std::runtime_error("cannot connect to Redis: " + message);
    }
    return context;
}

}  // namespace

// Owns one hiredis reply and frees it with freeReplyObject, nested elements included. It can be
// moved but not copied, and it is null until Pipeline fills it.
struct RedisRankTables::Reply {
    std::unique_ptr<redisReply, decltype(&freeReplyObject)> reply{nullptr, &freeReplyObject};
    redisReply* operator->() const { return reply.get(); }
    bool Nil() const { return reply->type == REDIS_REPLY_NIL; }
};

RedisRankTables::RedisRankTables(const std::string& url) : _context(Connect(url)) {}

RedisRankTables::~RedisRankTables() { redisFree(_context); }

// A pipeline of one command. The caller holds _mutex, as for Pipeline.
RedisRankTables::Reply RedisRankTables::Command(const std::vector<std::string>& args) {
    return std::move(Pipeline({args}).front());
}

// The caller must hold _mutex: replies carry no name and are matched to commands by order alone,
// so two threads on the connection would take each other's.
std::vector<RedisRankTables::Reply> RedisRankTables::Pipeline(
    const std::vector<std::vector<std::string>>& commands) {
    for (const auto& args : commands) {
        // Explicit lengths let an argument hold spaces or zero bytes. hiredis copies the formatted
        // command into its output buffer, so these vectors may go after each append.
        std::vector<const char*> pointers;
        std::vector<size_t> sizes;
        for (const auto& arg : args) {
            pointers.push_back(arg.data());
            sizes.push_back(arg.size());
        }
        if (redisAppendCommandArgv(_context, static_cast<int>(args.size()), pointers.data(), sizes.data()) !=
            REDIS_OK)
            throw std::runtime_error(std::string("Redis: ") + _context->errstr);
    }
    std::vector<Reply> replies(commands.size());
    for (auto& reply : replies) {
        void* raw = nullptr;
        // The first call sends the buffered commands; each call then hands over the next reply.
        if (redisGetReply(_context, &raw) != REDIS_OK || !raw)
            throw std::runtime_error(std::string("Redis: ") + _context->errstr);
        reply.reply.reset(static_cast<redisReply*>(raw));
    }
    // Errors are looked at only after every reply has been read. Throwing earlier would leave
    // replies on the connection, and the next command would take them for its own.
    for (const auto& reply : replies)
        if (reply->type == REDIS_REPLY_ERROR)
            throw std::runtime_error("Redis: " + std::string(reply->str, reply->len));
    return replies;
}

// Writes the negated score, so 1500 is stored as -1500, and an empty flag means a plain overwrite.
// For day and week tables EXPIRE goes along in the same round trip and starts the lifetime again,
// so it counts from the last write. The all-time table gets no expiry.
void RedisRankTables::Add(const TableKey& table, int64_t playerId, int64_t score, const char* flag) {
    std::lock_guard lock(_mutex);
    const std::string key = KeyOf(table);
    std::vector<std::string> args{"ZADD", key};
    if (*flag) args.emplace_back(flag);
    args.push_back(std::to_string(-score));
    args.push_back(Member(playerId));
    if (table.span == TimeSpan::All)
        Command(args);
    else
        Pipeline({args, {"EXPIRE", key, std::to_string(LifetimeOf(table.span))}});
}

// Without a flag ZADD replaces the stored score even when the new one is lower.
void RedisRankTables::Set(const TableKey& table, int64_t playerId, int64_t score) {
    Add(table, playerId, score, "");
}

// LT on the negated score keeps the higher game score; a new member is added as usual.
void RedisRankTables::Raise(const TableKey& table, int64_t playerId, int64_t score) {
    Add(table, playerId, score, "LT");
}

int64_t RedisRankTables::RankOf(const TableKey& table, int64_t playerId) {
    std::lock_guard lock(_mutex);
    Reply reply = Command({"ZRANK", KeyOf(table), Member(playerId)});
    // ZRANK counts from 0 and is nil for a missing member or table, so the best player gets 1 and
    // 0 means unranked.
    return reply.Nil() ? 0 : reply->integer + 1;
}

std::optional<int64_t> RedisRankTables::ScoreOf(const TableKey& table, int64_t playerId) {
    std::lock_guard lock(_mutex);
    Reply reply = Command({"ZSCORE", KeyOf(table), Member(playerId)});
    if (reply.Nil()) return std::nullopt;
    return -std::stoll(std::string(reply->str, reply->len));
}

int64_t RedisRankTables::Size(const TableKey& table) {
    std::lock_guard lock(_mutex);
    return Command({"ZCARD", KeyOf(table)})->integer;
}

RankTables::Standing RedisRankTables::StandingOf(const TableKey& table, int64_t playerId) {
    std::lock_guard lock(_mutex);
    const std::string key = KeyOf(table), member = Member(playerId);
    auto replies = Pipeline({{"ZRANK", key, member}, {"ZSCORE", key, member}, {"ZCARD", key}});
    return StandingFrom(*replies[0].reply, *replies[1].reply, *replies[2].reply);
}

std::vector<RankedEntry> RedisRankTables::Range(const TableKey& table, int64_t first, int64_t count) {
    // Redis counts negative indexes from the end. Without this check first 1 and count 0 would ask
    // for 0 to -1, the whole table.
    if (first < 1 || count <= 0) return {};
    std::lock_guard lock(_mutex);
    // Ranks start at 1 and ZRANGE takes indexes from 0 with the last one included: first 11 and
    // count 10 ask for 10 to 19.
    Reply reply = Command(
        {"ZRANGE", KeyOf(table), std::to_string(first - 1), std::to_string(first + count - 2), "WITHSCORES"});
    return EntriesFrom(*reply.reply, first);
}

// The first rows need no rank, so they come in the same round trip as the player's standing.
// Around a player the rows depend on the rank: two round trips (a script in Redis that did both
// in one was measured no faster).
RankTables::Page RedisRankTables::PageOf(const TableKey& table, int64_t playerId, bool around,
                                         int64_t limit) {
    // This branch comes before the lock because _mutex is not recursive and StandingOf and Range
    // lock it themselves.
    if (around) return RankTables::PageOf(table, playerId, around, limit);
    std::lock_guard lock(_mutex);
    const std::string key = KeyOf(table), member = Member(playerId);
    auto replies = Pipeline({{"ZRANK", key, member},
                             {"ZSCORE", key, member},
                             {"ZCARD", key},
                             {"ZRANGE", key, "0", std::to_string(limit - 1), "WITHSCORES"}});
    return {StandingFrom(*replies[0].reply, *replies[1].reply, *replies[2].reply),
            EntriesFrom(*replies[3].reply, 1)};
}

// A nil rank or score leaves that field of Standing at its default, so a player outside the table
// still gets the table size.
RankTables::Standing RedisRankTables::StandingFrom(const redisReply& rank, const redisReply& score,
                                                   const redisReply& size) {
    Standing standing;
    if (rank.type != REDIS_REPLY_NIL) standing.rank = rank.integer + 1;
    if (score.type != REDIS_REPLY_NIL) standing.score = -std::stoll(std::string(score.str, score.len));
    standing.size = size.integer;
    return standing;
}

// The reply is a flat list of member, score, member, score, hence the step of two. With first 11,
// the pair at i = 4 gets rank 13. std::stoll reads decimal, so the zeros that pad a member do no
// harm.
std::vector<RankedEntry> RedisRankTables::EntriesFrom(const redisReply& members, int64_t first) {
    std::vector<RankedEntry> entries;
    entries.reserve(members.elements / 2);
    for (size_t i = 0; i + 1 < members.elements; i += 2) {
        const redisReply* member = members.element[i];
        const redisReply* score = members.element[i + 1];
        entries.push_back({std::stoll(std::string(member->str, member->len)),
                           -std::stoll(std::string(score->str, score->len)),
                           first + static_cast<int64_t>(i / 2)});
    }
    return entries;
}

// Asking changes the answer: the call that gets true has also set the marker, so later calls get
// false until the marker is gone.
bool RedisRankTables::NeedsRebuild() {
    std::lock_guard lock(_mutex);
    // SET NX succeeds for the first process after Redis lost its data; that one rebuilds.
    return !Command({"SET", kBuiltMarker, "1", "NX"}).Nil();
}

// The marker goes with the tables, so the next NeedsRebuild returns true.
void RedisRankTables::Clear() {
    std::lock_guard lock(_mutex);
    Reply keys = Command({"KEYS", std::string(kPrefix) + "*"});
    for (size_t i = 0; i < keys->elements; ++i)
        Command({"DEL", std::string(keys->element[i]->str, keys->element[i]->len)});
}

}  // namespace linkyard::scores
