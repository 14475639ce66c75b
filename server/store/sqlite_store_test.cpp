#include "server/store/sqlite_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "server/testing/test_server.h"

namespace linkyard::scores {
namespace {

// Writes that touch pages all over a table, as posts from many players do.
std::vector<WriteOp> ScatteredScores(std::mt19937& random, int players, int count) {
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
        store.Commit({PlayerUpdate{7, std::string("last"), {}, {}, 4242}});
        EXPECT_GT(store.Checkpointer()->BackgroundRuns(), 0u);
        EXPECT_GT(store.Checkpointer()->WriterRuns(), 0u);  // the log started over
    }
    // Without copies the log would pass 400 rounds of about 30 pages each.
    EXPECT_LT(largestLog, 3000u * 4200u);

    SqliteStore reopened(path);
    const auto contents = reopened.Load(0, 0, 0);
    ASSERT_EQ(contents.players.size(), size_t{kPlayers});
    EXPECT_EQ(contents.players[6].name, "last");
    EXPECT_EQ(contents.players[6].score, 4242);
}

}  // namespace
}  // namespace linkyard::scores
