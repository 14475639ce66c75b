#include "server/scores/score_service.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "server/security/crypto.h"

namespace linkyard::scores {
namespace {

std::string DeviceKey(const std::string& app, const std::string& deviceId) {
    return app + '\n' + deviceId;
}

std::string DefaultName(int64_t id) {
    return "Player " + std::to_string(id);
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, std::set<std::string> apps, Clock clock)
    : _store(store), _apps(std::move(apps)), _clock(std::move(clock)), _commits(store) {
    const int64_t now = _clock();
    StoreContents contents = _store.Load(Day(now), Week(now), now - kTokenLifetime);
    for (auto& player : contents.players) {
        _nextPlayerId = std::max(_nextPlayerId, player.id + 1);
        _playerByDevice.emplace(DeviceKey(player.app, player.deviceId), player.id);
        if (player.score > 0) TableFor(player.app, TimeSpan::All, now).Set(player.id, player.score);
        const int64_t id = player.id;
        _players.emplace(id, std::move(player));
    }
    for (const auto& row : contents.periodScores) {
        auto player = _players.find(row.playerId);
        if (player == _players.end()) continue;
        TimeSpan span = row.kind == PeriodKind::Day ? TimeSpan::Today : TimeSpan::Week;
        TableFor(player->second.app, span, now).Set(row.playerId, row.score);
    }
    for (auto& token : contents.tokens)
        _tokens.emplace(std::move(token.digest), LiveToken{token.playerId, token.createdAt});
}

int64_t ScoreService::Period(TimeSpan span, int64_t now) const {
    switch (span) {
        case TimeSpan::Today:
            return Day(now);
        case TimeSpan::Week:
            return Week(now);
        case TimeSpan::All:
            break;
    }
    return 0;
}

RankIndex& ScoreService::TableFor(const std::string& app, TimeSpan span, int64_t now) {
    const int64_t period = Period(span, now);
    auto [it, inserted] = _tables.try_emplace(TableKey{app, span, period});
    if (inserted && span != TimeSpan::All) {
        // A new day or week: the finished one is no longer asked for.
        for (auto old = _tables.begin(); old != _tables.end();) {
            bool stale = old->first.app == app && old->first.span == span && old->first.period < period;
            old = stale ? _tables.erase(old) : std::next(old);
        }
    }
    return it->second;
}

const RankIndex* ScoreService::FindTable(const std::string& app, TimeSpan span, int64_t now) const {
    auto it = _tables.find(TableKey{app, span, Period(span, now)});
    return it == _tables.end() ? nullptr : &it->second;
}

void ScoreService::LogIn(const std::string& app, const std::string& deviceId,
                         std::function<void(std::optional<Login>)> done) {
    const int64_t now = _clock();
    Login login;
    login.token = RandomToken();
    TokenRow token{Sha256Hex(login.token), 0, now};
    std::vector<WriteOp> writes;
    {
        std::unique_lock lock(_mutex);
        auto [known, isNew] = _playerByDevice.try_emplace(DeviceKey(app, deviceId), _nextPlayerId);
        if (isNew) {
            const int64_t id = _nextPlayerId++;
            PlayerRow player{id, app, deviceId, DefaultName(id), "", "", 0};
            _players.emplace(id, player);
            writes.emplace_back(std::move(player));
        }
        token.playerId = known->second;
        login.player = _players.at(token.playerId);
        _tokens.emplace(token.digest, LiveToken{token.playerId, now});
        writes.emplace_back(std::move(token));
    }
    _commits.Enqueue(std::move(writes),
                     [login = std::move(login), done = std::move(done)](bool durable) mutable {
                         done(durable ? std::optional<Login>(std::move(login)) : std::nullopt);
                     });
}

std::optional<int64_t> ScoreService::Authenticate(const std::string& token) const {
    const std::string digest = Sha256Hex(token);
    std::shared_lock lock(_mutex);
    auto it = _tokens.find(digest);
    if (it == _tokens.end() || it->second.createdAt < _clock() - kTokenLifetime) return std::nullopt;
    return it->second.playerId;
}

std::optional<std::string> ScoreService::AppOf(int64_t playerId) const {
    std::shared_lock lock(_mutex);
    auto it = _players.find(playerId);
    if (it == _players.end()) return std::nullopt;
    return it->second.app;
}

std::vector<WriteOp> ScoreService::ApplyScore(PlayerRow& player, int64_t score, int64_t now) {
    std::vector<WriteOp> writes;
    player.score = score;
    TableFor(player.app, TimeSpan::All, now).Set(player.id, score);
    for (TimeSpan span : {TimeSpan::Today, TimeSpan::Week}) {
        RankIndex& table = TableFor(player.app, span, now);
        if (table.Contains(player.id) && table.ScoreOf(player.id) >= score) continue;
        table.Set(player.id, score);
        PeriodKind kind = span == TimeSpan::Today ? PeriodKind::Day : PeriodKind::Week;
        writes.emplace_back(PeriodScoreRow{player.id, kind, Period(span, now), score});
    }
    return writes;
}

void ScoreService::Change(int64_t playerId, const PlayerChange& change,
                          std::function<void(bool durable)> done) {
    const int64_t now = _clock();
    std::vector<WriteOp> writes;
    {
        std::unique_lock lock(_mutex);
        PlayerRow& player = _players.at(playerId);
        if (change.name) player.name = *change.name;
        if (change.privateData) player.privateData = *change.privateData;
        if (change.publicData) player.publicData = *change.publicData;
        if (change.score) writes = ApplyScore(player, *change.score, now);
        writes.emplace_back(player);
    }
    _commits.Enqueue(std::move(writes), std::move(done));
}

TableRow ScoreService::RowOf(const PlayerRow& player, int64_t rank) const {
    return TableRow{player.id, player.name, player.score, rank, player.publicData, {}};
}

ScoreTable ScoreService::Table(int64_t playerId, TimeSpan span, TableMode mode, int64_t limit) const {
    const int64_t now = _clock();
    ScoreTable table;
    std::shared_lock lock(_mutex);
    const PlayerRow& player = _players.at(playerId);
    const RankIndex* index = FindTable(player.app, span, now);
    const int64_t rank = index ? index->RankOf(playerId) : 0;
    table.currentUser = RowOf(player, rank);
    table.currentUser.score = index ? index->ScoreOf(playerId) : 0;
    table.currentUser.privateData = player.privateData;
    if (!index) return table;
    int64_t first = 1;
    if (mode == TableMode::Around && rank > 0) {
        first = std::max<int64_t>(1, rank - (limit - 1) / 2);
        first = std::max<int64_t>(1, std::min(first, index->Size() - limit + 1));
    }
    for (const RankedEntry& entry : index->Range(first, limit)) {
        TableRow row = RowOf(_players.at(entry.playerId), entry.rank);
        row.score = entry.score;
        table.top.push_back(std::move(row));
    }
    return table;
}

int64_t ScoreService::PlayerCount() const {
    std::shared_lock lock(_mutex);
    return static_cast<int64_t>(_players.size());
}

void ScoreService::Seed(const std::string& app, int64_t count, uint64_t randomSeed) {
    static constexpr const char* kNames[] = {"Mika", "Juno", "Tove", "Ravi", "Lena", "Otto", "Nia", "Kai",
                                             "Ines", "Bram", "Yuki", "Sami", "Pia",  "Teo",  "Ada", "Finn"};
    std::mt19937_64 random(randomSeed);
    // Most players have a few hundred hearts, a few have very many.
    std::exponential_distribution<double> hearts(1.0 / 400.0);
    std::uniform_int_distribution<int> name(0, static_cast<int>(std::size(kNames)) - 1);
    std::uniform_int_distribution<int> playedToday(0, 3);
    const int64_t now = _clock();
    constexpr int64_t kBatch = 20000;
    for (int64_t done = 0; done < count;) {
        std::vector<WriteOp> writes;
        {
            std::unique_lock lock(_mutex);
            for (int64_t i = 0; i < kBatch && done < count; ++i, ++done) {
                const int64_t id = _nextPlayerId++;
                PlayerRow player{id,
                                 app,
                                 "seed-" + std::to_string(id),
                                 std::string(kNames[name(random)]) + " " + std::to_string(id % 1000),
                                 "",
                                 "",
                                 0};
                player.publicData = R"({"avatarId":"","isVip":true,"country":""})";
                const auto score = static_cast<int64_t>(hearts(random));
                if (playedToday(random) == 0) {
                    for (auto& write : ApplyScore(player, score, now)) writes.push_back(std::move(write));
                } else {
                    player.score = score;
                    TableFor(app, TimeSpan::All, now).Set(id, score);
                }
                _playerByDevice.emplace(DeviceKey(app, player.deviceId), id);
                writes.emplace_back(player);
                _players.emplace(id, std::move(player));
            }
        }
        _store.Commit(writes);
    }
}

}  // namespace linkyard::scores
