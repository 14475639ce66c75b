#include "server/store/postgres_store.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace linkyard::scores {
namespace {

constexpr const char* kMigrations[] = {
    "CREATE TABLE players ("
    "  id BIGINT PRIMARY KEY, app TEXT NOT NULL, device_id TEXT NOT NULL, name TEXT NOT NULL,"
    "  private_data TEXT NOT NULL, public_data TEXT NOT NULL, score BIGINT NOT NULL,"
    "  UNIQUE (app, device_id));"
    "CREATE TABLE period_scores ("
    "  player_id BIGINT NOT NULL, kind INTEGER NOT NULL, period BIGINT NOT NULL, score BIGINT NOT NULL,"
    "  PRIMARY KEY (kind, period, player_id));"
    "CREATE TABLE tokens (digest TEXT PRIMARY KEY, player_id BIGINT NOT NULL, created_at BIGINT NOT NULL);"
    "CREATE INDEX tokens_by_age ON tokens (created_at);",
};

// Any number that other processes of this server agree on; it names the migration lock.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7340212)";

// Statements in pipelines are sent in chunks, so neither side's socket buffer fills while the
// other is not reading.
constexpr size_t kPipelineChunk = 512;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Result Wrap(PGresult* result) {
    return Result(result, &PQclear);
}

PGconn* Connect(const std::string& url) {
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("cannot connect to PostgreSQL: " + message);
    }
    // Notices such as "already exists, skipping" are expected and say nothing to an operator.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    return connection;
}

void Check(PGconn* connection, const Result& result, const std::string& what) {
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE)
        throw std::runtime_error(what + ": " + PQerrorMessage(connection));
}

struct Params {
    std::vector<std::string> values;
    std::vector<const char*> Pointers() const {
        std::vector<const char*> pointers;
        for (const auto& value : values) pointers.push_back(value.c_str());
        return pointers;
    }
};

// The prepared statement and its text parameters for one write.
std::pair<const char*, Params> StatementFor(const WriteOp& op) {
    if (auto* player = std::get_if<PlayerRow>(&op))
        return {"upsert_player",
                {{std::to_string(player->id), player->app, player->deviceId, player->name,
                  player->privateData, player->publicData, std::to_string(player->score)}}};
    if (auto* score = std::get_if<PeriodScoreRow>(&op))
        return {"upsert_period_score",
                {{std::to_string(score->playerId), std::to_string(static_cast<int>(score->kind)),
                  std::to_string(score->period), std::to_string(score->score)}}};
    const auto& token = std::get<TokenRow>(op);
    return {"upsert_token",
            {{token.digest, std::to_string(token.playerId), std::to_string(token.createdAt)}}};
}

}  // namespace

PostgresStore::PostgresStore(const std::string& url) : _connection(Connect(url)) {
    try {
        Execute("SET synchronous_commit = on");
        Migrate();
        Prepare();
    } catch (...) {
        PQfinish(_connection);
        throw;
    }
}

PostgresStore::~PostgresStore() {
    PQfinish(_connection);
}

void PostgresStore::DropSchema(const std::string& url) {
    PGconn* connection = Connect(url);
    auto result =
        Wrap(PQexec(connection, "DROP TABLE IF EXISTS players, period_scores, tokens, linkyard_schema"));
    const bool ok = PQresultStatus(result.get()) == PGRES_COMMAND_OK;
    std::string message = PQerrorMessage(connection);
    result.reset();
    PQfinish(connection);
    if (!ok) throw std::runtime_error("cannot drop the schema: " + message);
}

void PostgresStore::Execute(const std::string& sql) {
    Check(_connection, Wrap(PQexec(_connection, sql.c_str())), "PostgreSQL");
}

void PostgresStore::Migrate() {
    Execute("BEGIN");
    try {
        Execute(kMigrationLock);
        Execute("CREATE TABLE IF NOT EXISTS linkyard_schema (version INTEGER NOT NULL)");
        auto version = Wrap(PQexec(_connection, "SELECT version FROM linkyard_schema"));
        Check(_connection, version, "schema version");
        int done = 0;
        if (PQntuples(version.get()) == 0)
            Execute("INSERT INTO linkyard_schema VALUES (0)");
        else
            done = std::stoi(PQgetvalue(version.get(), 0, 0));
        constexpr int total = std::size(kMigrations);
        for (int step = done; step < total; ++step) Execute(kMigrations[step]);
        if (done < total) Execute("UPDATE linkyard_schema SET version = " + std::to_string(total));
        Execute("COMMIT");
    } catch (...) {
        PQclear(PQexec(_connection, "ROLLBACK"));
        throw;
    }
}

void PostgresStore::Prepare() {
    const std::pair<const char*, const char*> statements[] = {
        {"upsert_player",
         "INSERT INTO players (id, app, device_id, name, private_data, public_data, score)"
         " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (id) DO UPDATE SET name = $4,"
         " private_data = $5, public_data = $6, score = $7"},
        {"upsert_period_score",
         "INSERT INTO period_scores (player_id, kind, period, score) VALUES ($1, $2, $3, $4)"
         " ON CONFLICT (kind, period, player_id) DO UPDATE SET score = $4"},
        {"upsert_token",
         "INSERT INTO tokens (digest, player_id, created_at) VALUES ($1, $2, $3)"
         " ON CONFLICT (digest) DO UPDATE SET player_id = $2, created_at = $3"},
    };
    for (const auto& [name, sql] : statements)
        Check(_connection, Wrap(PQprepare(_connection, name, sql, 0, nullptr)),
              std::string("prepare ") + name);
}

template <typename OnRow>
void PostgresStore::Stream(const std::string& sql, const std::vector<std::string>& params, OnRow onRow) {
    Params values{params};
    auto pointers = values.Pointers();
    if (!PQsendQueryParams(_connection, sql.c_str(), static_cast<int>(pointers.size()), nullptr,
                           pointers.data(), nullptr, nullptr, 0) ||
        !PQsetSingleRowMode(_connection))
        throw std::runtime_error(std::string("PostgreSQL: ") + PQerrorMessage(_connection));
    std::string failure;
    while (PGresult* raw = PQgetResult(_connection)) {
        auto result = Wrap(raw);
        const auto status = PQresultStatus(raw);
        if (status == PGRES_SINGLE_TUPLE)
            onRow(raw);
        else if (status != PGRES_TUPLES_OK)
            failure = PQerrorMessage(_connection);
    }
    if (!failure.empty()) throw std::runtime_error("PostgreSQL: " + failure);
}

StoreContents PostgresStore::Load(int64_t day, int64_t week, int64_t tokensSince) {
    StoreContents contents;
    auto text = [](PGresult* row, int column) { return std::string(PQgetvalue(row, 0, column)); };
    auto number = [](PGresult* row, int column) { return std::stoll(PQgetvalue(row, 0, column)); };
    Stream("SELECT id, app, device_id, name, private_data, public_data, score FROM players", {},
           [&](PGresult* row) {
               contents.players.push_back({number(row, 0), text(row, 1), text(row, 2), text(row, 3),
                                           text(row, 4), text(row, 5), number(row, 6)});
           });
    Stream(
        "SELECT player_id, kind, period, score FROM period_scores"
        " WHERE (kind = 0 AND period = $1) OR (kind = 1 AND period = $2)",
        {std::to_string(day), std::to_string(week)}, [&](PGresult* row) {
            contents.periodScores.push_back(
                {number(row, 0), static_cast<PeriodKind>(number(row, 1)), number(row, 2), number(row, 3)});
        });
    Stream("SELECT digest, player_id, created_at FROM tokens WHERE created_at >= $1",
           {std::to_string(tokensSince)}, [&](PGresult* row) {
               contents.tokens.push_back({text(row, 0), number(row, 1), number(row, 2)});
           });
    return contents;
}

void PostgresStore::Commit(const std::vector<WriteOp>& batch) {
    if (!PQenterPipelineMode(_connection))
        throw std::runtime_error(std::string("PostgreSQL pipeline: ") + PQerrorMessage(_connection));
    std::string failure;
    auto send = [&](const char* statement, const Params* params) {
        int sent;
        if (params) {
            auto pointers = params->Pointers();
            sent = PQsendQueryPrepared(_connection, statement, static_cast<int>(pointers.size()),
                                       pointers.data(), nullptr, nullptr, 0);
        } else {
            sent = PQsendQueryParams(_connection, statement, 0, nullptr, nullptr, nullptr, nullptr, 0);
        }
        if (!sent && failure.empty()) failure = PQerrorMessage(_connection);
    };
    // Reads the results of everything sent since the last sync, up to and including its sync.
    auto sync = [&] {
        if (!PQpipelineSync(_connection) && failure.empty()) failure = PQerrorMessage(_connection);
        for (;;) {
            PGresult* raw = PQgetResult(_connection);
            if (!raw) {
                if (PQstatus(_connection) == CONNECTION_OK) continue;  // the end of one statement's results
                if (failure.empty()) failure = PQerrorMessage(_connection);
                return;
            }
            auto result = Wrap(raw);
            const auto status = PQresultStatus(raw);
            if (status == PGRES_PIPELINE_SYNC) return;
            if (status != PGRES_COMMAND_OK && failure.empty()) failure = PQerrorMessage(_connection);
        }
    };
    send("BEGIN", nullptr);
    size_t inChunk = 0;
    for (const WriteOp& op : batch) {
        auto [statement, params] = StatementFor(op);
        send(statement, &params);
        if (++inChunk == kPipelineChunk) {
            sync();
            inChunk = 0;
        }
    }
    send("COMMIT", nullptr);
    sync();
    PQexitPipelineMode(_connection);
    if (!failure.empty()) {
        // An error leaves the transaction aborted until it is rolled back.
        PQclear(PQexec(_connection, "ROLLBACK"));
        throw std::runtime_error("PostgreSQL commit: " + failure);
    }
}

}  // namespace linkyard::scores
