#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace linkyard::scores {

struct PlayerRow {
    int64_t id = 0;
    std::string app;
    std::string deviceId;
    std::string name;
    std::string privateData;
    std::string publicData;
    int64_t score = 0;
};

// The best score of a player within one day or one week.
enum class PeriodKind : int { Day = 0, Week = 1 };
struct PeriodScoreRow {
    int64_t playerId = 0;
    PeriodKind kind = PeriodKind::Day;
    int64_t period = 0;
    int64_t score = 0;
};

// The fields a change sets on an existing player; absent ones stay.
struct PlayerUpdate {
    int64_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> privateData;
    std::optional<std::string> publicData;
    std::optional<int64_t> score;
};

struct TokenRow {
    std::string digest;  // the token itself is never stored
    int64_t playerId = 0;
    int64_t createdAt = 0;  // seconds since 1970
};

// A PlayerRow or TokenRow replaces the row with its key; a PeriodScoreRow keeps the higher score.
using WriteOp = std::variant<PlayerRow, PlayerUpdate, PeriodScoreRow, TokenRow>;

struct StoreContents {
    std::vector<PlayerRow> players;
    std::vector<PeriodScoreRow> periodScores;
    std::vector<TokenRow> tokens;
};

// Reads for a store that several server processes share: they see one another's players and
// tokens only through it.
class SharedLookups {
public:
    virtual ~SharedLookups() = default;
    // The player of this device, created (durably) with a new id if there is none.
    virtual PlayerRow FindOrCreatePlayer(const std::string& app, const std::string& deviceId) = 0;
    virtual std::vector<PlayerRow> FindPlayers(const std::vector<int64_t>& ids) = 0;
    virtual std::optional<TokenRow> FindToken(const std::string& digest) = 0;
};

// Durable storage. Load runs once at start; Commit writes a batch in one transaction and returns
// only once it is durable, or throws.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    // Period scores of the given day and week only, tokens created at or after tokensSince.
    virtual StoreContents Load(int64_t day, int64_t week, int64_t tokensSince) = 0;
    virtual void Commit(const std::vector<WriteOp>& batch) = 0;
    // Null for a store that only one process uses.
    virtual SharedLookups* Shared() { return nullptr; }
};

}  // namespace linkyard::scores
