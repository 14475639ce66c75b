/*
 * Commits from two PostgresStore objects on two threads at once, then reads the result back
 * through one of them. Forty players are written first so that the updates have rows to change,
 * and each thread then sends 30 batches over all of them. The test holds when no commit throws and
 * the period scores that come back are 30, the highest round.
 */
#include "server/store/postgres_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "server/testing/test_server.h"

namespace linkyard::scores {
namespace {

// Two servers on one database commit batches that touch the same players in opposite orders.
TEST(PostgresStoreTest, BatchesSharingRowsFromTwoServersNeverDeadlock_PostgreSQL) {
    testing::TempFolder folder;
    const auto stores = testing::TestStoresFor("PostgreSQL", folder);
    if (stores.database.empty())
        GTEST_SKIP() << "needs the servers that server/scripts/with_services.sh starts";
    constexpr int kPlayers = 40;
    PostgresStore first(stores.database), second(stores.database);
    std::vector<WriteOp> players;
    for (int id = 1; id <= kPlayers; ++id)
        players.emplace_back(PlayerRow{id, "linkyard", "d" + std::to_string(id), "n", "", "", 0});
    first.Commit(players);

    auto updates = [](bool ascending, int round) {
        std::vector<WriteOp> batch;
        for (int i = 1; i <= kPlayers; ++i) {
            // The descending batch starts at 40 + 1 - 1 = 40 and ends at 1, so transactions
            // locking rows in batch order could each wait for the other.
            const int id = ascending ? i : kPlayers + 1 - i;
            batch.emplace_back(PlayerUpdate{id, {}, {}, {}, round});
            batch.emplace_back(PeriodScoreRow{id, PeriodKind::Day, 7, round});
        }
        return batch;
    };
    auto run = [&](PostgresStore& store, bool ascending, int& failures) {
        for (int round = 1; round <= 30; ++round) {
            try {
                store.Commit(updates(ascending, round));
            } catch (const std::exception& error) {
                ++failures;
                ADD_FAILURE() << error.what();
            }
        }
    };
    // Each thread counts into its own variable, and the sum is read only after the join.
    int firstFailures = 0, secondFailures = 0;
    std::thread other([&] { run(second, false, secondFailures); });
    run(first, true, firstFailures);
    other.join();
    EXPECT_EQ(firstFailures + secondFailures, 0);
    const auto contents = first.Load(7, 0, 0);
    EXPECT_EQ(contents.players.size(), size_t{kPlayers});
    EXPECT_TRUE(std::all_of(contents.periodScores.begin(), contents.periodScores.end(),
                            [](const PeriodScoreRow& row) { return row.score == 30; }));
}

}  // namespace
}  // namespace linkyard::scores
