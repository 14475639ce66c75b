#pragma once

#include <cstdint>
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

struct TokenRow {
    std::string digest;  // the token itself is never stored
    int64_t playerId = 0;
    int64_t createdAt = 0;  // seconds since 1970
};

// Each write replaces the row with the same key.
using WriteOp = std::variant<PlayerRow, PeriodScoreRow, TokenRow>;

struct StoreContents {
    std::vector<PlayerRow> players;
    std::vector<PeriodScoreRow> periodScores;
    std::vector<TokenRow> tokens;
};

// Durable storage. Load runs once at start; Commit writes a batch in one transaction and returns
// only once it is durable, or throws.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    // Period scores of the given day and week only, tokens created at or after tokensSince.
    virtual StoreContents Load(int64_t day, int64_t week, int64_t tokensSince) = 0;
    virtual void Commit(const std::vector<WriteOp>& batch) = 0;
};

}  // namespace linkyard::scores
