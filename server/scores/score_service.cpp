/*
 * Serves logins, player changes and score tables from memory in front of a store, in one of two
 * modes. Alone, the process loads everything at start, and a change travels from Change through
 * _commits to ApplyBatch, which updates players and tables once the batch is durable. With shared
 * rank tables, players are read from the shared store and scores go to the tables at once. _mutex
 * guards the maps, the current periods and _tablesVersion; _cacheMutex guards the cached top rows
 * and is taken while _mutex is held.
 */
#include "server/scores/score_service.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "server/security/crypto.h"

namespace linkyard::scores {
namespace {

// The newline keeps pairs apart that would otherwise run together, such as "ab" with "c" and "a"
// with "bc".
std::string DeviceKey(const std::string& app, const std::string& deviceId) { return app + '\n' + deviceId; }

std::string DefaultName(int64_t id) { return "Player " + std::to_string(id); }

TimeSpan SpanOf(PeriodKind kind) { return kind == PeriodKind::Day ? TimeSpan::Today : TimeSpan::Week; }

}  // namespace

// The batch hook is installed only without shared tables, since in shared mode Change has already
// updated them. The initializer only tests sharedRanks; it is moved from in the body, after the
// last test.
ScoreService::ScoreService(ScoreStore& store, std::set<std::string> apps, Clock clock,
                           std::unique_ptr<RankTables> sharedRanks)
    : _store(store),
      _apps(std::move(apps)),
      _clock(std::move(clock)),
      _commits(
          store, sharedRanks ? GroupCommit::BatchHook()
                             : [this](const std::vector<WriteOp>& batch) { ApplyBatch(batch); }) {
    const int64_t now = _clock();
    _day = Day(now);
    _week = Week(now);
    if (!sharedRanks) {
        _ranks = std::make_unique<MemoryRankTables>();
        LoadAll(now);
        return;
    }
    // Other processes see the same tables, so players and tokens must come from a store they share
    // too.
    _shared = store.Shared();
    if (!_shared) throw std::runtime_error("shared rank tables need a shared store (PostgreSQL)");
    _ranks = std::move(sharedRanks);
    if (_ranks->NeedsRebuild()) RebuildSharedRanks(now);
}

// Runs only from the constructor, so it takes no lock. Players come first because a period row
// names just the player, and the app needed for its table is looked up there.
void ScoreService::LoadAll(int64_t now) {
    StoreContents contents = _store.Load(Day(now), Week(now), now - kTokenLifetime);
    for (auto& player : contents.players) {
        // New ids start above the highest one loaded: after players 3 and 9 the next is 10.
        _nextPlayerId = std::max(_nextPlayerId, player.id + 1);
        _playerByDevice.emplace(DeviceKey(player.app, player.deviceId), player.id);
        // A score of 0 puts nobody in the all-time table.
        if (player.score > 0) _ranks->Set(KeyOf(player.app, TimeSpan::All, now), player.id, player.score);
        // The id is copied out because the next line moves the player.
        const int64_t id = player.id;
        _players.emplace(id, std::move(player));
    }
    for (const auto& row : contents.periodScores) {
        auto player = _players.find(row.playerId);
        if (player == _players.end()) continue;
        _ranks->Set(KeyOf(player->second.app, SpanOf(row.kind), now), row.playerId, row.score);
    }
    // Tokens are kept by digest, so Authenticate hashes what it is given before looking it up.
    for (auto& token : contents.tokens)
        _tokens.emplace(std::move(token.digest), LiveToken{token.playerId, token.createdAt});
}

// Fills the shared tables from the store and keeps nothing else: the players serve only to map an
// id to its app. Tokens are not used here, so the cutoff passed for them is simply now.
void ScoreService::RebuildSharedRanks(int64_t now) {
    StoreContents contents = _store.Load(Day(now), Week(now), now);
    std::unordered_map<int64_t, std::string> apps;
    for (const auto& player : contents.players) {
        apps.emplace(player.id, player.app);
        if (player.score > 0) _ranks->Set(KeyOf(player.app, TimeSpan::All, now), player.id, player.score);
    }
    // Raise leaves a higher score in place that another process may have posted since the load.
    for (const auto& row : contents.periodScores)
        if (auto app = apps.find(row.playerId); app != apps.end())
            _ranks->Raise(KeyOf(app->second, SpanOf(row.kind), now), row.playerId, row.score);
}

int64_t ScoreService::Period(TimeSpan span, int64_t now) const {
    switch (span) {
        case TimeSpan::Today: return Day(now);
        case TimeSpan::Week: return Week(now);
        case TimeSpan::All: break;
    }
    // The all-time table has the constant period 0, so it never ends; ApplyBatch writes to the
    // same 0.
    return 0;
}

// Finds or creates the player of a device and issues a new token. done gets the login once the
// writes are durable, or nullopt if they failed; the maps are updated before that.
void ScoreService::LogIn(const std::string& app, const std::string& deviceId,
                         std::function<void(std::optional<Login>)> done) {
    const int64_t now = _clock();
    std::string token = RandomToken();
    if (_shared) return LogInShared(app, deviceId, std::move(token), now, std::move(done));
    Login login;
    login.token = std::move(token);
    // Only the digest of the token is stored. The player id stays 0 until it is known under the
    // lock.
    TokenRow tokenRow{Sha256Hex(login.token), 0, now};
    std::vector<WriteOp> writes;
    {
        std::unique_lock lock(_mutex);
        // One lookup both finds and reserves. With _nextPlayerId at 8, a new device gets 8 and the
        // counter moves to 9; a known device keeps its id and the counter stays. Holding the lock
        // throughout stops two logins from the same device creating two players.
        auto [known, isNew] = _playerByDevice.try_emplace(DeviceKey(app, deviceId), _nextPlayerId);
        if (isNew) {
            const int64_t id = _nextPlayerId++;
            PlayerRow player{id, app, deviceId, DefaultName(id), "", "", 0};
            _players.emplace(id, player);
            writes.emplace_back(std::move(player));
        }
        tokenRow.playerId = known->second;
        // A copy, taken under the lock because ApplyBatch may change the player afterwards.
        login.player = _players.at(tokenRow.playerId);
        _tokens.emplace(tokenRow.digest, LiveToken{tokenRow.playerId, now});
        // The token row follows the row of a new player, whose id it refers to. It is moved from
        // here, so the map entry above had to copy the digest first.
        writes.emplace_back(std::move(tokenRow));
    }
    // Queued after the lock is released, as ApplyBatch takes _mutex on its own.
    _commits.Enqueue(std::move(writes),
                     [login = std::move(login), done = std::move(done)](bool durable) mutable {
                         done(durable ? std::optional<Login>(std::move(login)) : std::nullopt);
                     });
}

// The store picks the player id here, so that processes agree on it, and the call is made before
// locking. The player is not added to _players; _appOf remembers just the app, which saves AppOf a
// trip to the store.
void ScoreService::LogInShared(const std::string& app, const std::string& deviceId, std::string token,
                               int64_t now, std::function<void(std::optional<Login>)> done) {
    Login login{std::move(token), _shared->FindOrCreatePlayer(app, deviceId)};
    TokenRow tokenRow{Sha256Hex(login.token), login.player.id, now};
    {
        std::unique_lock lock(_mutex);
        _appOf.emplace(login.player.id, app);
        _tokens.emplace(tokenRow.digest, LiveToken{tokenRow.playerId, now});
    }
    _commits.Enqueue({std::move(tokenRow)},
                     [login = std::move(login), done = std::move(done)](bool durable) mutable {
                         done(durable ? std::optional<Login>(std::move(login)) : std::nullopt);
                     });
}

// Looks in memory first and, in shared mode, then in the store. A token counts as long as it was
// not created before oldest: with a lifetime of 100 at time 1000, one from 900 passes and one from
// 899 does not. An expired token found in memory ends the search.
std::optional<int64_t> ScoreService::Authenticate(const std::string& token) const {
    const std::string digest = Sha256Hex(token);
    const int64_t oldest = _clock() - kTokenLifetime;
    {
        std::shared_lock lock(_mutex);
        auto it = _tokens.find(digest);
        if (it != _tokens.end())
            return it->second.createdAt < oldest ? std::nullopt : std::optional(it->second.playerId);
    }
    if (!_shared) return std::nullopt;
    // Another process may have issued it.
    auto row = _shared->FindToken(digest);
    if (!row || row->createdAt < oldest) return std::nullopt;
    // The lock was not held during the store call, so another thread may have added the token
    // already; emplace then leaves that entry alone.
    std::unique_lock lock(_mutex);
    _tokens.emplace(digest, LiveToken{row->playerId, row->createdAt});
    return row->playerId;
}

// Takes _mutex itself, so callers must not hold it. A single process finds its players in
// _players; in shared mode _appOf is a cache whose entries are not refreshed, which relies on a
// player staying with one app.
std::optional<std::string> ScoreService::AppOf(int64_t playerId) const {
    {
        std::shared_lock lock(_mutex);
        if (auto it = _players.find(playerId); it != _players.end()) return it->second.app;
        if (auto it = _appOf.find(playerId); it != _appOf.end()) return it->second;
    }
    if (!_shared) return std::nullopt;
    auto players = _shared->FindPlayers({playerId});
    if (players.empty()) return std::nullopt;
    std::unique_lock lock(_mutex);
    _appOf.emplace(playerId, players[0].app);
    return players[0].app;
}

// The caller must hold _mutex exclusively. Periods only move forward: std::max keeps a request
// with a slightly older time from turning one back when only the other has advanced.
void ScoreService::DropEndedPeriods(int64_t now) {
    if (Day(now) <= _day && Week(now) <= _week) return;
    _day = std::max(_day, Day(now));
    _week = std::max(_week, Week(now));
    // Makes CachedTopRows discard rows built for the ended periods.
    ++_tablesVersion;
    for (const auto& known : _apps) {
        _ranks->DropBefore(known, TimeSpan::Today, _day);
        _ranks->DropBefore(known, TimeSpan::Week, _week);
    }
}

// The check under a shared lock keeps the usual case, no new period, from blocking readers. A
// shared lock cannot be upgraded, so another thread may get in between the two; DropEndedPeriods
// therefore checks again.
void ScoreService::NoteNewPeriods(int64_t now) {
    {
        std::shared_lock lock(_mutex);
        if (Day(now) <= _day && Week(now) <= _week) return;
    }
    std::unique_lock lock(_mutex);
    DropEndedPeriods(now);
}

// The caller must hold _mutex exclusively. The all-time table takes the latest score while day and
// week keep the best: after 500 and then 300, all-time shows 300 and today 500. The tables change
// here, but the returned rows still have to be committed by the caller.
std::vector<WriteOp> ScoreService::ApplyScore(const std::string& app, int64_t playerId, int64_t score,
                                              int64_t now) {
    DropEndedPeriods(now);
    _ranks->Set(KeyOf(app, TimeSpan::All, now), playerId, score);
    _ranks->Raise(KeyOf(app, TimeSpan::Today, now), playerId, score);
    _ranks->Raise(KeyOf(app, TimeSpan::Week, now), playerId, score);
    return {PeriodScoreRow{playerId, PeriodKind::Day, Day(now), score},
            PeriodScoreRow{playerId, PeriodKind::Week, Week(now), score}};
}

void ScoreService::Change(int64_t playerId, const PlayerChange& change,
                          std::function<void(bool durable)> done) {
    const int64_t now = _clock();
    auto app = AppOf(playerId);
    // An unknown player is reported at once on the calling thread, with nothing queued.
    if (!app) return done(false);
    std::vector<WriteOp> writes;
    if (change.score) {
        // Shared tables are updated before the write is durable, under the exclusive lock that
        // ApplyScore needs. Alone, only the rows are prepared and the tables wait for ApplyBatch,
        // which does not advance the periods; NoteNewPeriods does that here.
        if (_shared) {
            std::unique_lock lock(_mutex);
            writes = ApplyScore(*app, playerId, *change.score, now);
        } else {
            NoteNewPeriods(now);
            writes = {PeriodScoreRow{playerId, PeriodKind::Day, Day(now), *change.score},
                      PeriodScoreRow{playerId, PeriodKind::Week, Week(now), *change.score}};
        }
    }
    // Fields left unset in the change stay unset in the update, and ApplyBatch leaves those parts
    // of the player alone.
    writes.emplace_back(
        PlayerUpdate{playerId, change.name, change.privateData, change.publicData, change.score});
    _commits.Enqueue(std::move(writes), std::move(done));
}

// A single process changes its players and tables here, once for every batch of writes after the
// batch is durable, rather than for every request on the threads that serve the requests.
void ScoreService::ApplyBatch(const std::vector<WriteOp>& batch) {
    std::unique_lock lock(_mutex);
    // Raised even when no score is in the batch, because cached rows also hold names and public
    // data.
    ++_tablesVersion;
    for (const WriteOp& op : batch) {
        // New players and tokens in the batch match neither branch: LogIn has already put them in
        // the maps.
        if (auto* update = std::get_if<PlayerUpdate>(&op)) {
            auto it = _players.find(update->id);
            if (it == _players.end()) continue;
            PlayerRow& player = it->second;
            if (update->name) player.name = *update->name;
            if (update->privateData) player.privateData = *update->privateData;
            if (update->publicData) player.publicData = *update->publicData;
            if (update->score) {
                player.score = *update->score;
                _ranks->Set(TableKey{player.app, TimeSpan::All, 0}, player.id, player.score);
            }
        } else if (auto* best = std::get_if<PeriodScoreRow>(&op)) {
            auto it = _players.find(best->playerId);
            // A day or week that has ended since the post came in is not shown again.
            const bool day = best->kind == PeriodKind::Day;
            // With _day at 101, a Day row for period 100 is skipped and one for 101 goes in.
            if (it == _players.end() || best->period < (day ? _day : _week)) continue;
            _ranks->Raise(TableKey{it->second.app, SpanOf(best->kind), best->period}, best->playerId,
                          best->score);
        }
    }
}

// The result lines up with ids, with null where no player was found. The pointers lead into
// fetched in shared mode and into _players otherwise, so the caller must keep fetched unchanged,
// or hold _mutex, while using them.
std::vector<const PlayerRow*> ScoreService::PlayersFor(const std::vector<int64_t>& ids,
                                                       std::vector<PlayerRow>& fetched) const {
    std::vector<const PlayerRow*> players(ids.size(), nullptr);
    if (_shared) {
        fetched = _shared->FindPlayers(ids);
        // The map puts players back in the order of ids, whatever order the store returned them in
        // and whichever are absent.
        std::unordered_map<int64_t, const PlayerRow*> byId;
        for (const auto& player : fetched) byId.emplace(player.id, &player);
        for (size_t i = 0; i < ids.size(); ++i)
            if (auto it = byId.find(ids[i]); it != byId.end()) players[i] = it->second;
    } else {
        for (size_t i = 0; i < ids.size(); ++i)
            if (auto it = _players.find(ids[i]); it != _players.end()) players[i] = &it->second;
    }
    return players;
}

// With selfRow given, self goes last in ids, so players.back() is the caller's own player and one
// lookup serves both. An entry whose player is not found keeps its rank and score, with empty name
// and data.
std::shared_ptr<const std::vector<TableRow>> ScoreService::Rows(const std::vector<RankedEntry>& entries,
                                                                int64_t self, TableRow* selfRow) const {
    std::vector<int64_t> ids;
    ids.reserve(entries.size() + 1);
    for (const auto& entry : entries) ids.push_back(entry.playerId);
    if (selfRow) ids.push_back(self);
    std::vector<PlayerRow> fetched;
    const auto players = PlayersFor(ids, fetched);
    if (selfRow && players.back()) FillOwnRow(*players.back(), *selfRow);
    auto rows = std::make_shared<std::vector<TableRow>>();
    rows->reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const RankedEntry& entry = entries[i];
        TableRow& row = rows->emplace_back(TableRow{entry.playerId, "", entry.score, entry.rank, "", ""});
        if (const PlayerRow* player = players[i]) {
            row.name = player->name;
            row.publicData = player->publicData;
        }
    }
    return rows;
}

// The caller holds _mutex at least shared. _tablesVersion changes only under the exclusive lock,
// so it cannot move while rows are built. The rows are shared between players and so carry no
// private data. Clearing the cache does not disturb a table already handed out, since its
// shared_ptr keeps the rows alive.
std::shared_ptr<const std::vector<TableRow>> ScoreService::CachedTopRows(const TableKey& key,
                                                                         int64_t limit) const {
    std::lock_guard lock(_cacheMutex);
    if (_cachedVersion != _tablesVersion) {
        _topRows.clear();
        _cachedVersion = _tablesVersion;
    }
    // The limit is part of the key because 10 rows and 50 rows are different lists. A new entry
    // starts as a null pointer and is filled on the next line.
    auto& rows = _topRows[{key, limit}];
    if (!rows) rows = Rows(_ranks->Range(key, 1, limit));
    return rows;
}

// Rows come back in one of two ways: as table.top, shared from the cache, or one at a time through
// otherRows. The caller's own row is in currentUser either way. An unknown player gets an empty
// table and no visits.
ScoreTable ScoreService::Table(int64_t playerId, TimeSpan span, TableMode mode, int64_t limit,
                               const RowVisitor& otherRows) const {
    const int64_t now = _clock();
    auto app = AppOf(playerId);
    ScoreTable table;
    if (!app) return table;
    const TableKey key = KeyOf(*app, span, now);
    const bool around = mode == TableMode::Around;
    // Taken after AppOf, which locks _mutex itself. It is held until return, so otherRows must not
    // call back into methods that lock it.
    std::shared_lock lock(_mutex);
    if (_shared) {
        // Ranks and rows in one round trip to the tables, players with the caller's own row in
        // one to the store, then handed over like any others.
        const RankTables::Page page = _ranks->PageOf(key, playerId, around, limit);
        table.currentUser = TableRow{playerId, "", page.standing.score, page.standing.rank, "", ""};
        auto rows = Rows(page.rows, playerId, &table.currentUser);
        // The views point into rows and table, so the visitor must copy whatever it keeps.
        for (const TableRow& row : *rows)
            otherRows({row.playerId, row.name, row.score, row.rank, row.publicData,
                       row.playerId == playerId
                           ? std::optional<std::string_view>(table.currentUser.privateData)
                           : std::nullopt});
        return table;
    }
    const RankTables::Standing standing = _ranks->StandingOf(key, playerId);
    const int64_t first = RankTables::FirstShown(standing, around, limit);
    table.currentUser = TableRow{playerId, "", standing.score, standing.rank, "", ""};
    if (auto it = _players.find(playerId); it != _players.end()) FillOwnRow(it->second, table.currentUser);
    // A player near the top can get the first page in Around mode too, and then shares the cached
    // rows. otherRows is not called here, and private data is found only in currentUser.
    if (first == 1) {
        table.top = CachedTopRows(key, limit);
        return table;
    }
    // Every player is looked up before any row is written, so that their cache misses overlap
    // rather than come one after another.
    const std::vector<RankedEntry> entries = _ranks->Range(key, first, limit);
    // One buffer for each thread, reused to avoid an allocation per request. clear drops the
    // pointers of the previous call, which are not valid outside its lock.
    thread_local std::vector<const PlayerRow*> players;
    players.clear();
    for (const RankedEntry& entry : entries) {
        auto it = _players.find(entry.playerId);
        players.push_back(it == _players.end() ? nullptr : &it->second);
    }
    // Reading data() loads the player itself, and the prefetch starts fetching its text before the
    // loop below needs it.
    for (const PlayerRow* player : players)
        if (player) __builtin_prefetch(player->publicData.data());
    for (size_t i = 0; i < entries.size(); ++i) {
        const RankedEntry& entry = entries[i];
        TableRowView row{entry.playerId, {}, entry.score, entry.rank, {}, std::nullopt};
        if (const PlayerRow* player = players[i]) {
            row.name = player->name;
            row.publicData = player->publicData;
        }
        if (entry.playerId == playerId) row.privateData = table.currentUser.privateData;
        otherRows(row);
    }
    return table;
}

// The one place that copies private data into a row, so it must be given only the row of the
// player who asks.
void ScoreService::FillOwnRow(const PlayerRow& player, TableRow& row) {
    row.name = player.name;
    row.publicData = player.publicData;
    row.privateData = player.privateData;
}

int64_t ScoreService::PlayerCount() const {
    std::shared_lock lock(_mutex);
    return static_cast<int64_t>(_players.size());
}

// Creates count players and fills the tables directly. Batches go straight to the store, not
// through _commits, so ApplyBatch never sees them.
void ScoreService::Seed(const std::string& app, int64_t count, SeedPlayers& players,
                        const std::function<void(int64_t)>& progress) {
    if (_shared) throw std::runtime_error("seed runs on the store alone, without shared rank tables");
    const int64_t now = _clock();
    // The lock is released and the batch committed after every 20000 players, so requests can get
    // in between. For 50000 players, progress hears 20000, 40000 and 50000.
    constexpr int64_t kBatch = 20000;
    for (int64_t done = 0; done < count;) {
        std::vector<WriteOp> writes;
        {
            std::unique_lock lock(_mutex);
            ++_tablesVersion;
            for (int64_t i = 0; i < kBatch && done < count; ++i, ++done) {
                const int64_t id = _nextPlayerId++;
                SeedPlayers::Looks looks = players.Next(id);
                PlayerRow player{id,
                                 app,
                                 "seed-" + std::to_string(id),
                                 std::move(looks.name),
                                 "",
                                 std::move(looks.publicData),
                                 looks.score};
                // Players who did not play today enter only the all-time table and get no day or
                // week rows.
                if (looks.playedToday) {
                    for (auto& write : ApplyScore(app, id, player.score, now))
                        writes.push_back(std::move(write));
                } else {
                    _ranks->Set(KeyOf(app, TimeSpan::All, now), id, player.score);
                }
                _playerByDevice.emplace(DeviceKey(app, player.deviceId), id);
                // Copied for the store before the next line moves the player into the map.
                writes.emplace_back(player);
                _players.emplace(id, std::move(player));
            }
        }
        _store.Commit(writes);
        if (progress) progress(done);
    }
}

}  // namespace linkyard::scores
