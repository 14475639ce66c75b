#include "server/store/sqlite_store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace linkyard::scores {
namespace {

// Each entry moves the schema one version on; the file's user_version says how many have run.
constexpr const char* kMigrations[] = {
    "CREATE TABLE players ("
    "  id INTEGER PRIMARY KEY, app TEXT NOT NULL, device_id TEXT NOT NULL, name TEXT NOT NULL,"
    "  private_data TEXT NOT NULL, public_data TEXT NOT NULL, score INTEGER NOT NULL,"
    "  UNIQUE (app, device_id));"
    "CREATE TABLE period_scores ("
    "  player_id INTEGER NOT NULL, kind INTEGER NOT NULL, period INTEGER NOT NULL, score INTEGER NOT NULL,"
    "  PRIMARY KEY (kind, period, player_id)) WITHOUT ROWID;"
    "CREATE TABLE tokens ("
    "  digest TEXT PRIMARY KEY, player_id INTEGER NOT NULL, created_at INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE INDEX tokens_by_age ON tokens (created_at);",
};

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

}  // namespace

struct SqliteStore::Statement {
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            Fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int64_t value) { sqlite3_bind_int64(stmt, index, value); }
    template <typename T>
    void Bind(int index, const std::optional<T>& value) {
        if (value)
            Bind(index, *value);
        else
            sqlite3_bind_null(stmt, index);
    }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    bool Step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail(db, "step");
        return false;
    }
    void Run() {
        Step();
        sqlite3_reset(stmt);
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                    : std::string();
    }

    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

SqliteStore::SqliteStore(const std::string& path, SqliteCheckpointer::Frames checkpoints) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(_db, 5000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    // Posts touch pages all over a large table; reading them from our own cache is cheaper.
    Execute("PRAGMA cache_size=-65536");
    Migrate();
    if (path != ":memory:") _checkpointer = std::make_unique<SqliteCheckpointer>(path, _db, checkpoints);
    _upsertPlayer = std::make_unique<Statement>(
        _db,
        "INSERT INTO players (id, app, device_id, name, private_data, public_data, score)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (id) DO UPDATE SET name = ?4,"
        " private_data = ?5, public_data = ?6, score = ?7");
    _upsertPeriodScore = std::make_unique<Statement>(
        _db,
        "INSERT INTO period_scores (player_id, kind, period, score) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (kind, period, player_id) DO UPDATE SET score = max(score, ?4)");
    _updatePlayer = std::make_unique<Statement>(
        _db,
        "UPDATE players SET name = coalesce(?2, name), private_data = coalesce(?3, private_data),"
        " public_data = coalesce(?4, public_data), score = coalesce(?5, score) WHERE id = ?1");
    _insertToken = std::make_unique<Statement>(
        _db, "INSERT OR REPLACE INTO tokens (digest, player_id, created_at) VALUES (?1, ?2, ?3)");
}

SqliteStore::~SqliteStore() {
    _checkpointer.reset();
    _upsertPlayer.reset();
    _updatePlayer.reset();
    _upsertPeriodScore.reset();
    _insertToken.reset();
    sqlite3_close(_db);
}

void SqliteStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string("sqlite: ") + message);
    }
}

void SqliteStore::Migrate() {
    Statement version(_db, "PRAGMA user_version");
    version.Step();
    const int64_t done = version.Int(0);
    constexpr int64_t total = std::size(kMigrations);
    for (int64_t step = done; step < total; ++step) {
        Execute("BEGIN IMMEDIATE");
        Execute(kMigrations[step]);
        Execute(("PRAGMA user_version=" + std::to_string(step + 1)).c_str());
        Execute("COMMIT");
    }
}

StoreContents SqliteStore::Load(int64_t day, int64_t week, int64_t tokensSince) {
    StoreContents contents;
    Statement players(_db, "SELECT id, app, device_id, name, private_data, public_data, score FROM players");
    while (players.Step())
        contents.players.push_back({players.Int(0), players.Text(1), players.Text(2), players.Text(3),
                                    players.Text(4), players.Text(5), players.Int(6)});
    Statement scores(_db,
                     "SELECT player_id, kind, period, score FROM period_scores"
                     " WHERE (kind = 0 AND period = ?1) OR (kind = 1 AND period = ?2)");
    scores.Bind(1, day);
    scores.Bind(2, week);
    while (scores.Step())
        contents.periodScores.push_back(
            {scores.Int(0), static_cast<PeriodKind>(scores.Int(1)), scores.Int(2), scores.Int(3)});
    Statement tokens(_db, "SELECT digest, player_id, created_at FROM tokens WHERE created_at >= ?1");
    tokens.Bind(1, tokensSince);
    while (tokens.Step()) contents.tokens.push_back({tokens.Text(0), tokens.Int(1), tokens.Int(2)});
    return contents;
}

void SqliteStore::Commit(const std::vector<WriteOp>& batch) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const WriteOp& op : batch) {
            if (auto* player = std::get_if<PlayerRow>(&op)) {
                _upsertPlayer->Bind(1, player->id);
                _upsertPlayer->Bind(2, player->app);
                _upsertPlayer->Bind(3, player->deviceId);
                _upsertPlayer->Bind(4, player->name);
                _upsertPlayer->Bind(5, player->privateData);
                _upsertPlayer->Bind(6, player->publicData);
                _upsertPlayer->Bind(7, player->score);
                _upsertPlayer->Run();
            } else if (auto* update = std::get_if<PlayerUpdate>(&op)) {
                _updatePlayer->Bind(1, update->id);
                _updatePlayer->Bind(2, update->name);
                _updatePlayer->Bind(3, update->privateData);
                _updatePlayer->Bind(4, update->publicData);
                _updatePlayer->Bind(5, update->score);
                _updatePlayer->Run();
            } else if (auto* score = std::get_if<PeriodScoreRow>(&op)) {
                _upsertPeriodScore->Bind(1, score->playerId);
                _upsertPeriodScore->Bind(2, static_cast<int64_t>(score->kind));
                _upsertPeriodScore->Bind(3, score->period);
                _upsertPeriodScore->Bind(4, score->score);
                _upsertPeriodScore->Run();
            } else {
                const auto& token = std::get<TokenRow>(op);
                _insertToken->Bind(1, token.digest);
                _insertToken->Bind(2, token.playerId);
                _insertToken->Bind(3, token.createdAt);
                _insertToken->Run();
            }
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_reset(_upsertPlayer->stmt);
        sqlite3_reset(_updatePlayer->stmt);
        sqlite3_reset(_upsertPeriodScore->stmt);
        sqlite3_reset(_insertToken->stmt);
        Execute("ROLLBACK");
        throw;
    }
    if (_checkpointer) _checkpointer->AfterCommit();
}

}  // namespace linkyard::scores
