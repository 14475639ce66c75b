#pragma once

#include <memory>
#include <string>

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

    sqlite3* _db = nullptr;
    std::unique_ptr<Statement> _upsertPlayer, _updatePlayer, _upsertPeriodScore, _insertToken;
    std::unique_ptr<SqliteCheckpointer> _checkpointer;  // none for an in-memory database
};

}  // namespace linkyard::scores
