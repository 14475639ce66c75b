/*
 * Each test writes a database file in a temporary folder, closes the connection that wrote it,
 * opens the file again and judges the store by what Load returns. Two tests write through Commit,
 * one covering log growth under many small commits and the other the folding of several writes to
 * one player; the third builds an old schema with plain SQLite calls and lets the store open it.
 * The inner scopes matter, because leaving them destroys the writing store before the file is
 * reopened.
 */
#include "server/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "server/testing/test_server.h"

namespace linkyard::scores {
namespace {

// Writes that touch pages all over a table, as posts from many players do.
std::vector<WriteOp> ScatteredScores(std::mt19937& random, int players, int count) {
    // Each update sets the score alone, to a value from 1 to count, and leaves the other fields
    // unset. The same player can be drawn twice in one batch.
    std::vector<WriteOp> batch;
    std::uniform_int_distribution<int> player(1, players);
    for (int i = 0; i < count; ++i) batch.emplace_back(PlayerUpdate{player(random), {}, {}, {}, i + 1});
    return batch;
}

TEST(SqliteStoreTest, TheLogIsCopiedBackWhileWritesGoOnAndNothingIsLost) {
    testing::TempFolder folder;
    const auto path = folder.Path("scores.db").string();
    constexpr int kPlayers = 20000;
    std::mt19937 random(3);
    // Measured while the store is open, since SQLite normally deletes the log when the last
    // connection closes. With the default 4096-byte pages a frame takes 4120 bytes, so 3000 frames
    // and the 32-byte header come to 12,360,032 bytes, just under the 12,600,000 allowed below.
    uintmax_t largestLog = 0;
    {
        SqliteStore store(path, {.start = 200, .catchUp = 40, .max = 3000});
        std::vector<WriteOp> players;
        for (int id = 1; id <= kPlayers; ++id)
            players.emplace_back(PlayerRow{id, "linkyard", "d" + std::to_string(id), "n", "", "", 0});
        store.Commit(players);
        for (int round = 0; round < 400; ++round) {
            store.Commit(ScatteredScores(random, kPlayers, 30));
            largestLog = std::max(largestLog, std::filesystem::file_size(path + "-wal"));
        }
        // The rounds write scores of at most 30, so 4242 can only come from this last commit.
        store.Commit({PlayerUpdate{7, std::string("last"), {}, {}, 4242}});
        EXPECT_GT(store.Checkpointer()->BackgroundRuns(), 0u);
        EXPECT_GT(store.Checkpointer()->WriterRuns(), 0u);  // the log started over
    }
    // Without copies the log would pass 400 rounds of about 30 pages each.
    EXPECT_LT(largestLog, 3000u * 4200u);

    SqliteStore reopened(path);
    const auto contents = reopened.Load(0, 0, 0);
    ASSERT_EQ(contents.players.size(), size_t{kPlayers});
    // Ids run from 1 without gaps, so index 6 is player 7 as long as Load returns players in id
    // order.
    EXPECT_EQ(contents.players[6].name, "last");
    EXPECT_EQ(contents.players[6].score, 4242);
}

// Gives the first matching row's score, or nothing when the player has none. The period is not
// compared, so the answer holds for the day or week that Load was asked for.
std::optional<int64_t> BestOf(const StoreContents& contents, int64_t player, PeriodKind kind) {
    for (const auto& row : contents.periodScores)
        if (row.playerId == player && row.kind == kind) return row.score;
    return std::nullopt;
}

PlayerRow NewPlayer(int64_t id) {
    return PlayerRow{id, "linkyard", "d" + std::to_string(id), "n", "", "", 0};
}

TEST(SqliteStoreTest, WritesToOnePlayerInABatchFoldIntoItsRow) {
    testing::TempFolder folder;
    const auto path = folder.Path("scores.db").string();
    {
        SqliteStore store(path);
        // These rows are stored first, so the second batch has to be weighed against the table and
        // not just within itself.
        store.Commit({NewPlayer(1), NewPlayer(2), NewPlayer(3), PeriodScoreRow{2, PeriodKind::Day, 10, 500},
                      PeriodScoreRow{3, PeriodKind::Week, 2, 70}});
        store.Commit({
            // Player 1: the last of each field wins, the best score of the day stays.
            PlayerUpdate{1, std::string("first"), std::string("p"), {}, 40},
            PeriodScoreRow{1, PeriodKind::Day, 10, 40},
            PlayerUpdate{1, std::string("second"), {}, std::string("q"), 30},
            PeriodScoreRow{1, PeriodKind::Day, 10, 30},
            // Player 2: a lower score of the same day changes nothing, a day before is ignored.
            PeriodScoreRow{2, PeriodKind::Day, 10, 100},
            PeriodScoreRow{2, PeriodKind::Day, 9, 900},
            // Player 3: a new week starts afresh even with a lower score.
            PeriodScoreRow{3, PeriodKind::Week, 3, 20},
        });
    }
    SqliteStore reopened(path);
    const auto contents = reopened.Load(10, 3, 0);
    ASSERT_EQ(contents.players.size(), 3u);
    const PlayerRow& one = contents.players[0];
    EXPECT_EQ(one.name, "second");
    EXPECT_EQ(one.privateData, "p");
    EXPECT_EQ(one.publicData, "q");
    // The current score follows the last write, 30, even though 40 came before it; the day's best
    // keeps the 40.
    EXPECT_EQ(one.score, 30);
    EXPECT_EQ(BestOf(contents, 1, PeriodKind::Day), 40);
    EXPECT_EQ(BestOf(contents, 2, PeriodKind::Day), 500);
    EXPECT_EQ(BestOf(contents, 3, PeriodKind::Week), 20);
    // A player without a score for the week gets no row, not a zero.
    EXPECT_EQ(BestOf(contents, 1, PeriodKind::Week), std::nullopt);
    EXPECT_EQ(reopened.Load(11, 4, 0).periodScores.size(), 0u);  // a later day and week start empty
}

// A file of the first schema, where the best scores of every day and week had rows of their own.
TEST(SqliteStoreTest, AnOlderFileKeepsTheBestScoresOfItsNewestDayAndWeek) {
    testing::TempFolder folder;
    const auto path = folder.Path("scores.db").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The script leaves user_version at 1 with the first schema's tables, which gives the store an
    // existing file to migrate on opening.
    ASSERT_EQ(sqlite3_exec(
                  db,
                  "PRAGMA journal_mode=WAL;"
                  "CREATE TABLE players (id INTEGER PRIMARY KEY, app TEXT NOT NULL, device_id TEXT NOT NULL,"
                  "  name TEXT NOT NULL, private_data TEXT NOT NULL, public_data TEXT NOT NULL,"
                  "  score INTEGER NOT NULL, UNIQUE (app, device_id));"
                  "CREATE TABLE period_scores (player_id INTEGER NOT NULL, kind INTEGER NOT NULL,"
                  "  period INTEGER NOT NULL, score INTEGER NOT NULL,"
                  "  PRIMARY KEY (kind, period, player_id)) WITHOUT ROWID;"
                  "CREATE TABLE tokens (digest TEXT PRIMARY KEY, player_id INTEGER NOT NULL,"
                  "  created_at INTEGER NOT NULL) WITHOUT ROWID;"
                  "CREATE INDEX tokens_by_age ON tokens (created_at);"
                  "INSERT INTO players VALUES (1, 'linkyard', 'a', 'Ann', '', '', 90), (2, 'linkyard', 'b', "
                  "'Bo', '', '', 5);"
                  "INSERT INTO period_scores VALUES (1, 0, 9, 300), (1, 0, 10, 80), (1, 1, 2, 90),"
                  "  (2, 0, 9, 5);"
                  "INSERT INTO tokens VALUES ('digest', 1, 1000);"
                  "PRAGMA user_version=1;",
                  nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    SqliteStore store(path);
    const auto contents = store.Load(10, 2, 0);
    ASSERT_EQ(contents.players.size(), 2u);
    EXPECT_EQ(contents.players[0].score, 90);
    // Newest wins over highest: day 10 with 80 replaces day 9 with 300.
    EXPECT_EQ(BestOf(contents, 1, PeriodKind::Day), 80);
    EXPECT_EQ(BestOf(contents, 1, PeriodKind::Week), 90);
    EXPECT_EQ(BestOf(contents, 2, PeriodKind::Day), std::nullopt);  // played only the day before
    ASSERT_EQ(contents.tokens.size(), 1u);
    // Only the newest day of each player is kept.
    const auto dayBefore = store.Load(9, 2, 0);
    EXPECT_EQ(BestOf(dayBefore, 1, PeriodKind::Day), std::nullopt);
    EXPECT_EQ(BestOf(dayBefore, 2, PeriodKind::Day), 5);
}

}  // namespace
}  // namespace linkyard::scores
