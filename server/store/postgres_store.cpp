/*
 * Keeps players, period scores and tokens in PostgreSQL over two connections. Construction
 * migrates the schema, prepares the write statements and raises the id sequence on _connection,
 * then opens _reads. Load and Commit use _connection without a lock here, so they must not
 * overlap. The Find methods go through Read on _reads and hold _readMutex, since a libpq
 * connection serves one thread at a time; a lookup thus needs no turn on the connection a batch is
 * using. A failed statement surfaces as a std::runtime_error with libpq's message.
 */
#include "server/store/postgres_store.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <stdexcept>

namespace linkyard::scores {
namespace {

using Result = PostgresStore::Result;

// The entry at index n takes the schema from version n to n + 1. New steps go at the end and
// existing ones keep their place: a database at version 1 runs only the sequence step.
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
    // Player ids for processes that share the database.
    "CREATE SEQUENCE player_ids;",
};

// Any number that other processes of this server agree on; it names the migration lock.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7340212)";

// Statements in pipelines are sent in chunks, so neither side's socket buffer fills while the
// other is not reading.
constexpr size_t kPipelineChunk = 512;

Result Wrap(PGresult* result) { return Result(result, &PQclear); }

PGconn* Connect(const std::string& url) {
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // Copied first, because the message belongs to the connection that PQfinish frees.
        std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("cannot connect to PostgreSQL: " + message);
    }
    // Notices such as "already exists, skipping" are expected and say nothing to an operator.
    PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
    return connection;
}

// A query that finds no rows still ends in PGRES_TUPLES_OK, so an empty answer passes. libpq
// reports a null result as a fatal error, so that throws too.
void Check(PGconn* connection, const Result& result, const std::string& what) {
    const auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE)
        throw std::runtime_error(what + ": " + PQerrorMessage(connection));
}

// Text parameters; an absent one is SQL NULL.
struct Params {
    std::vector<std::optional<std::string>> values;
    // The pointers lead into values, so they hold only while this object lives and its strings
    // stay unchanged.
    std::vector<const char*> Pointers() const {
        std::vector<const char*> pointers;
        for (const auto& value : values) pointers.push_back(value ? value->c_str() : nullptr);
        return pointers;
    }
};

// An absent number becomes SQL NULL, which update_player reads as "keep the column".
std::optional<std::string> Text(const std::optional<int64_t>& number) {
    if (!number) return std::nullopt;
    return std::to_string(*number);
}

// The prepared statement and its text parameters for one write.
// The rows a write locks, in one order for every process: batches that share rows then take
// their locks in the same order and cannot deadlock. Writes to one row keep their order.
auto LockOrder(const WriteOp& op) {
    // Players sort first by id, then period scores by kind, period and player, then tokens by
    // digest. A PlayerRow and a PlayerUpdate for one id get equal keys, since both lock the same
    // row. The digest is a view into op, so the key must not outlive the write.
    return std::visit(
        [](const auto& write) {
            using Write = std::decay_t<decltype(write)>;
            if constexpr (std::is_same_v<Write, PlayerRow> || std::is_same_v<Write, PlayerUpdate>)
                return std::tuple(0, write.id, int64_t{0}, int64_t{0}, std::string_view());
            else if constexpr (std::is_same_v<Write, PeriodScoreRow>)
                return std::tuple(1, static_cast<int64_t>(write.kind), write.period, write.playerId,
                                  std::string_view());
            else
                return std::tuple(2, int64_t{0}, int64_t{0}, int64_t{0}, std::string_view(write.digest));
        },
        op);
}

// Picks the prepared statement for a write and lists its values in the order of $1, $2 and so on
// in Prepare(); a change to one needs the same change in the other.
std::pair<const char*, Params> StatementFor(const WriteOp& op) {
    if (auto* player = std::get_if<PlayerRow>(&op))
        return {"upsert_player",
                {{std::to_string(player->id), player->app, player->deviceId, player->name,
                  player->privateData, player->publicData, std::to_string(player->score)}}};
    if (auto* update = std::get_if<PlayerUpdate>(&op))
        return {"update_player",
                {{std::to_string(update->id), update->name, update->privateData, update->publicData,
                  Text(update->score)}}};
    if (auto* score = std::get_if<PeriodScoreRow>(&op))
        return {"upsert_period_score",
                {{std::to_string(score->playerId), std::to_string(static_cast<int>(score->kind)),
                  std::to_string(score->period), std::to_string(score->score)}}};
    const auto& token = std::get<TokenRow>(op);
    return {"upsert_token",
            {{token.digest, std::to_string(token.playerId), std::to_string(token.createdAt)}}};
}

}  // namespace

// setval marks its value as used, so the next id is one higher: with 40 as the highest player id
// and a last_value of 12, the next shared player gets 41. Including last_value keeps a restart
// from moving the sequence back to ids already handed out.
PostgresStore::PostgresStore(const std::string& url) : _connection(Connect(url)) {
    try {
        Execute("SET synchronous_commit = on");
        Migrate();
        // Comes after Migrate(), as the server checks a statement's tables when it is prepared.
        Prepare();
        // Ids a single process handed out itself are taken before any shared process asks.
        Execute(
            "SELECT setval('player_ids', GREATEST(1, (SELECT COALESCE(MAX(id), 0) FROM players),"
            " (SELECT last_value FROM player_ids)))");
        _reads = Connect(url);
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so _connection is closed here.
        // _reads needs no such care: it is opened last, and Connect closes its own failed
        // connection.
        PQfinish(_connection);
        throw;
    }
}

PostgresStore::~PostgresStore() {
    PQfinish(_reads);
    PQfinish(_connection);
}

namespace {

// Reads columns by position, in the order of kPlayerColumns and of PlayerRow's fields; all three
// must change together.
PlayerRow PlayerOf(PGresult* result, int row) {
    auto text = [&](int column) { return std::string(PQgetvalue(result, row, column)); };
    return {std::stoll(text(0)), text(1), text(2), text(3), text(4), text(5), std::stoll(text(6))};
}

constexpr const char* kPlayerColumns = "id, app, device_id, name, private_data, public_data, score";

}  // namespace

// The caller holds _readMutex. Parameters travel as text and the server infers their types from
// the SQL. Statements that change rows may go through here as well, as Check accepts both kinds of
// result.
Result PostgresStore::Read(const std::string& sql, const std::vector<std::string>& params) {
    std::vector<const char*> pointers;
    for (const auto& param : params) pointers.push_back(param.c_str());
    auto result = Wrap(PQexecParams(_reads, sql.c_str(), static_cast<int>(pointers.size()), nullptr,
                                    pointers.data(), nullptr, nullptr, 0));
    Check(_reads, result, "PostgreSQL read");
    return result;
}

// Looks for the player first, so a returning device costs one query and takes no id from the
// sequence.
PlayerRow PostgresStore::FindOrCreatePlayer(const std::string& app, const std::string& deviceId) {
    std::lock_guard lock(_readMutex);
    const std::string find =
        std::string("SELECT ") + kPlayerColumns + " FROM players WHERE app = $1 AND device_id = $2";
    auto found = Read(find, {app, deviceId});
    // Another process may insert the same device between the search and this insert. The unique
    // key then makes the insert do nothing, and the second search finds the other process's row.
    // The id drawn for the lost insert is not reused, so ids can have gaps. A new player with id
    // 41 is named "Player 41".
    if (PQntuples(found.get()) == 0) {
        Read(
            "WITH next AS (SELECT nextval('player_ids') AS id) INSERT INTO players"
            " SELECT id, $1, $2, $3 || id, '', '', 0 FROM next ON CONFLICT (app, device_id) DO NOTHING",
            {app, deviceId, "Player "});
        found = Read(find, {app, deviceId});
    }
    if (PQntuples(found.get()) != 1) throw std::runtime_error("PostgreSQL: the new player is missing");
    return PlayerOf(found.get(), 0);
}

// Rows come back in no set order, once for a repeated id and not at all for an unknown one, so
// callers must match them by id.
std::vector<PlayerRow> PostgresStore::FindPlayers(const std::vector<int64_t>& ids) {
    std::string list = "{";
    // Builds an array literal: ids 3 and 7 give "{3,7}", and no ids give "{}", which matches
    // nothing.
    for (int64_t id : ids) list += (list.size() > 1 ? "," : "") + std::to_string(id);
    list += "}";
    std::lock_guard lock(_readMutex);
    auto found =
        Read(std::string("SELECT ") + kPlayerColumns + " FROM players WHERE id = ANY($1::BIGINT[])", {list});
    std::vector<PlayerRow> players;
    for (int row = 0; row < PQntuples(found.get()); ++row) players.push_back(PlayerOf(found.get(), row));
    return players;
}

// The token's age is not checked here; created_at goes back with it for the caller to judge.
std::optional<TokenRow> PostgresStore::FindToken(const std::string& digest) {
    std::lock_guard lock(_readMutex);
    auto found = Read("SELECT digest, player_id, created_at FROM tokens WHERE digest = $1", {digest});
    if (PQntuples(found.get()) == 0) return std::nullopt;
    return TokenRow{PQgetvalue(found.get(), 0, 0), std::stoll(PQgetvalue(found.get(), 0, 1)),
                    std::stoll(PQgetvalue(found.get(), 0, 2))};
}

void PostgresStore::DropSchema(const std::string& url) {
    PGconn* connection = Connect(url);
    auto result = Wrap(PQexec(connection,
                              "DROP TABLE IF EXISTS players, period_scores, tokens, linkyard_schema;"
                              "DROP SEQUENCE IF EXISTS player_ids"));
    const bool ok = PQresultStatus(result.get()) == PGRES_COMMAND_OK;
    // The message is copied and the result cleared before the connection closes, and the throw
    // waits until after, so a failure leaks neither.
    std::string message = PQerrorMessage(connection);
    result.reset();
    PQfinish(connection);
    if (!ok) throw std::runtime_error("cannot drop the schema: " + message);
}

void PostgresStore::Execute(const std::string& sql) {
    // PQexec may run several statements from one string, as the first migration needs; it stops at
    // the first error and returns that.
    Check(_connection, Wrap(PQexec(_connection, sql.c_str())), "PostgreSQL");
}

void PostgresStore::Migrate() {
    // All steps and the new version number share one transaction, so a failed step leaves the
    // schema and its version as they were.
    Execute("BEGIN");
    try {
        // Taken before the version is read, so a second process starting up waits here and then
        // sees the finished version. The lock ends with the transaction.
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
        // The result goes unchecked so that the first error is the one that reaches the caller.
        PQclear(PQexec(_connection, "ROLLBACK"));
        throw;
    }
}

void PostgresStore::Prepare() {
    // Conflicts keep some columns on purpose: upsert_player leaves app and device_id alone, and
    // upsert_period_score keeps the higher score, so 120 written over 300 leaves 300. In
    // update_player a NULL keeps the old value. Prepared statements belong to their session, so
    // only _connection can run these.
    const std::pair<const char*, const char*> statements[] = {
        {"upsert_player",
         "INSERT INTO players (id, app, device_id, name, private_data, public_data, score)"
         " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (id) DO UPDATE SET name = $4,"
         " private_data = $5, public_data = $6, score = $7"},
        {"upsert_period_score",
         "INSERT INTO period_scores (player_id, kind, period, score) VALUES ($1, $2, $3, $4)"
         " ON CONFLICT (kind, period, player_id) DO UPDATE SET score = GREATEST(period_scores.score, $4)"},
        {"update_player",
         "UPDATE players SET name = COALESCE($2, name), private_data = COALESCE($3, private_data),"
         " public_data = COALESCE($4, public_data), score = COALESCE($5::BIGINT, score) WHERE id = $1"},
        {"upsert_token",
         "INSERT INTO tokens (digest, player_id, created_at) VALUES ($1, $2, $3)"
         " ON CONFLICT (digest) DO UPDATE SET player_id = $2, created_at = $3"},
    };
    for (const auto& [name, sql] : statements)
        Check(_connection, Wrap(PQprepare(_connection, name, sql, 0, nullptr)),
              std::string("prepare ") + name);
}

// Hands over rows one at a time as they arrive, so libpq never holds a whole table in memory. The
// row passed to onRow is freed after the call, so onRow must copy what it keeps.
template <typename OnRow>
void PostgresStore::Stream(const std::string& sql, const std::vector<std::string>& params, OnRow onRow) {
    Params values;
    values.values.assign(params.begin(), params.end());
    auto pointers = values.Pointers();
    if (!PQsendQueryParams(_connection, sql.c_str(), static_cast<int>(pointers.size()), nullptr,
                           pointers.data(), nullptr, nullptr, 0) ||
        !PQsetSingleRowMode(_connection))
        throw std::runtime_error(std::string("PostgreSQL: ") + PQerrorMessage(_connection));
    std::string failure;
    // Reads on to the null result even after an error, since the connection takes no new query
    // before that. Rows that came before the error have already been handed over.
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

// Loads every player, but period scores only for the given day (kind 0) and week (kind 1), and
// tokens created at tokensSince or later.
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
           {std::to_string(tokensSince)},
           [&](PGresult* row) { contents.tokens.push_back({text(row, 0), number(row, 1), number(row, 2)}); });
    return contents;
}

// Sends the batch as one transaction in pipeline mode, so the writes don't each wait for a round
// trip. Errors are noted in failure and thrown only at the end, once the pipeline has been read
// out and left.
void PostgresStore::Commit(const std::vector<WriteOp>& batch) {
    if (!PQenterPipelineMode(_connection))
        throw std::runtime_error(std::string("PostgreSQL pipeline: ") + PQerrorMessage(_connection));
    std::string failure;
    auto send = [&](const char* statement, const Params* params) {
        int sent;
        if (params) {
            // Need only last until the send returns, as libpq copies the values into its own
            // buffer.
            auto pointers = params->Pointers();
            sent = PQsendQueryPrepared(_connection, statement, static_cast<int>(pointers.size()),
                                       pointers.data(), nullptr, nullptr, 0);
        } else {
            sent = PQsendQueryParams(_connection, statement, 0, nullptr, nullptr, nullptr, nullptr, 0);
        }
        // Only the first error is kept: the statements after it are skipped or refused, and their
        // messages would hide the cause.
        if (!sent && failure.empty()) failure = PQerrorMessage(_connection);
    };
    // Reads the results of everything sent since the last sync, up to and including its sync.
    auto sync = [&] {
        if (!PQpipelineSync(_connection) && failure.empty()) failure = PQerrorMessage(_connection);
        for (;;) {
            PGresult* raw = PQgetResult(_connection);
            if (!raw) {
                // In pipeline mode a null ends one statement's results, not the whole pipeline. A
                // lost connection also gives null, so the status tells them apart and keeps this
                // loop from spinning.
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
    std::vector<const WriteOp*> ordered;
    for (const WriteOp& op : batch) ordered.push_back(&op);
    // Sorts pointers, so the writes are not copied. The sort must be stable: two updates of one
    // player have equal keys, and the later one has to win.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const WriteOp* a, const WriteOp* b) { return LockOrder(*a) < LockOrder(*b); });
    send("BEGIN", nullptr);
    size_t inChunk = 0;
    for (const WriteOp* op : ordered) {
        auto [statement, params] = StatementFor(*op);
        send(statement, &params);
        // A sync inside an explicit transaction doesn't commit it, so a batch of 1000 writes goes
        // out as 512 and then 488, yet is stored as a whole or not at all.
        if (++inChunk == kPipelineChunk) {
            sync();
            inChunk = 0;
        }
    }
    // In a transaction that failed in an earlier chunk, COMMIT rolls back and still reports
    // PGRES_COMMAND_OK. The error noted by then is what marks the batch as failed.
    send("COMMIT", nullptr);
    sync();
    // Comes before the rollback below, because PQexec is not allowed in pipeline mode.
    PQexitPipelineMode(_connection);
    if (!failure.empty()) {
        // An error leaves the transaction aborted until it is rolled back.
        PQclear(PQexec(_connection, "ROLLBACK"));
        throw std::runtime_error("PostgreSQL commit: " + failure);
    }
}

}  // namespace linkyard::scores
