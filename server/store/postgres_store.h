#pragma once

#include <libpq-fe.h>

#include <memory>
#include <mutex>
#include <string>

#include "server/store/score_store.h"

namespace linkyard::scores {

// PostgreSQL through libpq, for a deployment where several server processes share one database.
// The schema is created and migrated at start under an advisory lock, so processes starting
// together migrate once. A batch goes to the server as one pipeline inside one transaction.
class PostgresStore final : public ScoreStore, public SharedLookups {
public:
    explicit PostgresStore(const std::string& url);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    StoreContents Load(int64_t day, int64_t week, int64_t tokensSince) override;
    void Commit(const std::vector<WriteOp>& batch) override;
    SharedLookups* Shared() override { return this; }

    PlayerRow FindOrCreatePlayer(const std::string& app, const std::string& deviceId) override;
    std::vector<PlayerRow> FindPlayers(const std::vector<int64_t>& ids) override;
    std::optional<TokenRow> FindToken(const std::string& digest) override;

    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    // Removes every table of the score server, for tests that need a fresh database.
    static void DropSchema(const std::string& url);

private:
    void Execute(const std::string& sql);
    void Migrate();
    void Prepare();
    // Runs a query whose rows are read one at a time, for tables too big to hold twice.
    template <typename OnRow>
    void Stream(const std::string& sql, const std::vector<std::string>& params, OnRow onRow);

    // A read on the connection for reads, which requests share one at a time.
    Result Read(const std::string& sql, const std::vector<std::string>& params);

    PGconn* _connection = nullptr;  // the writer's
    std::mutex _readMutex;
    PGconn* _reads = nullptr;
};

}  // namespace linkyard::scores
