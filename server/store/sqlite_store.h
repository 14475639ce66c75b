#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/store/score_store.h"
#include "server/store/sqlite_checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace linkyard::scores {

// One SQLite file in WAL mode with full synchronisation, created and migrated when opened.
class SqliteStore final : public ScoreStore {
public:
    explicit SqliteStore(const std::string& path, SqliteCheckpointer::Frames checkpoints = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreContents Load(int64_t day, int64_t week, int64_t tokensSince) override;
    void Commit(const std::vector<WriteOp>& batch) override;

    const SqliteCheckpointer* Checkpointer() const { return _checkpointer.get(); }

private:
    struct Statement;
    void Execute(const char* sql);
    void Migrate();

    // What a batch changes in one player's row, its writes folded together: the last value of
    // each field, and the best score of the newest day and week.
    struct RowChange {
        int64_t id = 0;
        std::optional<std::string> name, privateData, publicData;
        std::optional<int64_t> score;
        std::pair<std::optional<int64_t>, int64_t> day, week;  // period and best score
    };
    // Fills _changes from the batch's updates and best scores, in id order.
    void Fold(const std::vector<WriteOp>& batch);

    sqlite3* _db = nullptr;
    std::unique_ptr<Statement> _upsertPlayer, _updatePlayer, _insertToken;
    std::vector<RowChange> _changes;  // kept between commits for their memory
    std::unordered_map<int64_t, size_t> _changeOf;
    std::unique_ptr<SqliteCheckpointer> _checkpointer;  // none for an in-memory database
};

}  // namespace linkyard::scores
