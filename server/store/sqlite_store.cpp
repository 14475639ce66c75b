#include "server/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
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
    // A player's best of the newest day and week live in the player's row: a score post then
    // changes one row, one page of the log, instead of three.
    "ALTER TABLE players ADD COLUMN day INTEGER NOT NULL DEFAULT -1;"
    "ALTER TABLE players ADD COLUMN day_score INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE players ADD COLUMN week INTEGER NOT NULL DEFAULT -1;"
    "ALTER TABLE players ADD COLUMN week_score INTEGER NOT NULL DEFAULT 0;"
    "UPDATE players SET day = newest.period, day_score = newest.score FROM"
    "  (SELECT player_id, max(period) AS period, score FROM period_scores WHERE kind = 0 GROUP BY player_id)"
    "  AS newest WHERE newest.player_id = players.id;"
    "UPDATE players SET week = newest.period, week_score = newest.score FROM"
    "  (SELECT player_id, max(period) AS period, score FROM period_scores WHERE kind = 1 GROUP BY player_id)"
    "  AS newest WHERE newest.player_id = players.id;"
    "DROP TABLE period_scores;",
};

// The text belongs to the connection's latest failed call, so call this before anything else uses
// db.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

}  // namespace

// Owns one prepared statement and must be destroyed before its connection is closed. Parameters
// are numbered from 1, result columns from 0.
struct SqliteStore::Statement {
    Statement(sqlite3* db, const char* sql) : db(db) {
        // When preparing fails SQLite leaves stmt null, so the throw from this constructor, which
        // skips the destructor, leaks nothing.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            Fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int64_t value) { sqlite3_bind_int64(stmt, index, value); }
    template <typename T>
    void Bind(int index, const std::optional<T>& value) {
        // An absent value has to be bound as NULL explicitly: a reset keeps the old bindings, and
        // the previous row's value would otherwise be written to this one.
        if (value)
            Bind(index, *value);
        else
            sqlite3_bind_null(stmt, index);
    }
    void Bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT has SQLite take its own copy, so the string need not outlive this call.
        sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    // True while there is a row to read, false once the statement has finished; anything else
    // throws.
    bool Step() {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail(db, "step");
        return false;
    }
    // For statements that return no rows. The reset makes the statement ready for new bindings;
    // when Step throws it is skipped, and Commit's error path does it instead.
    void Run() {
        Step();
        sqlite3_reset(stmt);
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    std::string Text(int column) const {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form. NULL
        // becomes an empty string.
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
        // A failed open usually still hands back a handle, which holds the message and must be
        // closed here, because the destructor does not run after a throwing constructor.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(_db, 5000);
    // For a new file only: a score post changes one row, and the log takes the whole page.
    Execute("PRAGMA page_size=1024");
    // This has to follow the page size, which cannot be changed once the database is in WAL mode.
    Execute("PRAGMA journal_mode=WAL");
    // With FULL the log is flushed at every commit, which is what lets Commit promise durability
    // on return; NORMAL would put that flush off until a checkpoint.
    Execute("PRAGMA synchronous=FULL");
    // Posts touch pages all over a large table; reading them from our own cache is cheaper.
    Execute("PRAGMA cache_size=-65536");
    Migrate();
    // An in-memory database has no log file to copy back, and a second connection to that name
    // would open a different database.
    if (path != ":memory:") _checkpointer = std::make_unique<SqliteCheckpointer>(path, _db, checkpoints);
    // On a known id the app, device id and period columns stay as they are. A new row gets day and
    // week -1 from the column defaults, so any period from 0 up counts as newer.
    _upsertPlayer = std::make_unique<Statement>(
        _db,
        "INSERT INTO players (id, app, device_id, name, private_data, public_data, score)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (id) DO UPDATE SET name = ?4,"
        " private_data = ?5, public_data = ?6, score = ?7");
    // Absent fields stay; a day or week newer than the stored one starts its best afresh, the same
    // one keeps the higher score, an older one changes nothing.
    _updatePlayer = std::make_unique<Statement>(
        _db,
        "UPDATE players SET name = coalesce(?2, name), private_data = coalesce(?3, private_data),"
        " public_data = coalesce(?4, public_data), score = coalesce(?5, score),"
        " day_score = CASE WHEN ?6 > day THEN ?7 WHEN ?6 = day THEN max(day_score, ?7) ELSE day_score END,"
        " day = max(day, coalesce(?6, day)),"
        " week_score = CASE WHEN ?8 > week THEN ?9 WHEN ?8 = week THEN max(week_score, ?9) ELSE week_score "
        "END,"
        " week = max(week, coalesce(?8, week)) WHERE id = ?1");
    _insertToken = std::make_unique<Statement>(
        _db, "INSERT OR REPLACE INTO tokens (digest, player_id, created_at) VALUES (?1, ?2, ?3)");
}

SqliteStore::~SqliteStore() {
    // The checkpointer goes first because its destructor joins its thread and removes its hook
    // from _db. The statements follow, since sqlite3_close refuses a connection that still has
    // unfinalized ones.
    _checkpointer.reset();
    _upsertPlayer.reset();
    _updatePlayer.reset();
    _insertToken.reset();
    sqlite3_close(_db);
}

void SqliteStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied out before the buffer SQLite allocated for it is freed.
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string("sqlite: ") + message);
    }
}

void SqliteStore::Migrate() {
    int64_t done = 0;
    {
        // Finished before the steps run: a table cannot be dropped under a pending statement.
        Statement version(_db, "PRAGMA user_version");
        version.Step();
        done = version.Int(0);
    }
    constexpr int64_t total = std::size(kMigrations);
    // The version counts finished steps, so it is also the index of the next one: a new file at 0
    // runs both entries, a file at 1 runs only kMigrations[1] and ends at 2.
    for (int64_t step = done; step < total; ++step) {
        // The step and its new version number commit together, so a crash between them cannot make
        // a step run twice or be skipped.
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
    // Turns the period columns back into one row per kind, with 0 and 1 matching PeriodKind. A
    // player whose stored day and week both match gives two rows, one whose periods are both
    // different gives none.
    Statement scores(_db,
                     "SELECT id, 0, day, day_score FROM players WHERE day = ?1"
                     " UNION ALL SELECT id, 1, week, week_score FROM players WHERE week = ?2");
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

// Merges the updates and period scores of a batch so that each player's row is written once for
// them. Whole player rows and tokens are left to Commit.
void SqliteStore::Fold(const std::vector<WriteOp>& batch) {
    _changes.clear();
    _changeOf.clear();
    auto changeOf = [&](int64_t id) -> RowChange& {
        // The map holds positions, not pointers, because _changes may move its elements as it
        // grows. They are valid only until the sort below.
        auto [it, isNew] = _changeOf.try_emplace(id, _changes.size());
        if (isNew) _changes.push_back(RowChange{id});
        return _changes[it->second];
    };
    for (const WriteOp& op : batch) {
        if (auto* update = std::get_if<PlayerUpdate>(&op)) {
            RowChange& change = changeOf(update->id);
            // Later values win field by field: score 10, then a name, then score 12 fold into one
            // change with that name and score 12.
            if (update->name) change.name = update->name;
            if (update->privateData) change.privateData = update->privateData;
            if (update->publicData) change.publicData = update->publicData;
            if (update->score) change.score = update->score;
        } else if (auto* best = std::get_if<PeriodScoreRow>(&op)) {
            RowChange& change = changeOf(best->playerId);
            auto& [period, score] = best->kind == PeriodKind::Day ? change.day : change.week;
            // Same rule as the update statement, applied within the batch: day 7 with 50, day 7
            // with 30 and day 8 with 20 leave day 8 with 20, and a later entry for day 7 is
            // dropped.
            if (!period || best->period > *period) {
                period = best->period;
                score = best->score;
            } else if (best->period == *period) {
                score = std::max(score, best->score);
            }
        }
    }
    // In key order the updates walk the table's pages once, front to back.
    std::sort(_changes.begin(), _changes.end(),
              [](const RowChange& a, const RowChange& b) { return a.id < b.id; });
}

void SqliteStore::Commit(const std::vector<WriteOp>& batch) {
    Fold(batch);
    // Takes the write lock at once instead of at the first write. It stands outside the try
    // because a failed BEGIN leaves no transaction to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        // New players first: the changes below may be to them.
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
            } else if (auto* token = std::get_if<TokenRow>(&op)) {
                _insertToken->Bind(1, token->digest);
                _insertToken->Bind(2, token->playerId);
                _insertToken->Bind(3, token->createdAt);
                _insertToken->Run();
            }
        }
        // A change whose id has no row matches nothing and raises no error.
        for (const RowChange& change : _changes) {
            _updatePlayer->Bind(1, change.id);
            _updatePlayer->Bind(2, change.name);
            _updatePlayer->Bind(3, change.privateData);
            _updatePlayer->Bind(4, change.publicData);
            _updatePlayer->Bind(5, change.score);
            // With no period the bound NULL makes both comparisons in the CASE fail, so the stored
            // best stays. Against a stored day 7 with 50, binding 7 and 30 keeps 50, while 8 and
            // 30 stores day 8 with 30.
            _updatePlayer->Bind(6, change.day.first);
            _updatePlayer->Bind(7, change.day.second);
            _updatePlayer->Bind(8, change.week.first);
            _updatePlayer->Bind(9, change.week.second);
            _updatePlayer->Run();
        }
        Execute("COMMIT");
    } catch (...) {
        // The statement that threw was never reset by Run, and it must be before the next batch
        // can bind to it. Resetting the idle ones does no harm.
        sqlite3_reset(_upsertPlayer->stmt);
        sqlite3_reset(_updatePlayer->stmt);
        sqlite3_reset(_insertToken->stmt);
        Execute("ROLLBACK");
        throw;
    }
    // Comes after COMMIT because a checkpoint cannot run inside this connection's own write
    // transaction, and by now the log hook has recorded the new frame count.
    if (_checkpointer) _checkpointer->AfterCommit();
}

}  // namespace linkyard::scores
