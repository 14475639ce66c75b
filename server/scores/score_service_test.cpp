/*
 * Runs the real ScoreService over an in-memory SQLite store whose commits can be made to fail, and
 * checks that a score reaches the tables only after its batch is stored. The writes finish on the
 * group commit's thread, so each step waits on a promise before the tables are read.
 */
#include "server/scores/score_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>

#include "server/store/sqlite_store.h"

namespace linkyard::scores {
namespace {

// A real store whose commits fail while refuse is set, as on a full or failing disk.
class RefusingStore final : public ScoreStore {
public:
    StoreContents Load(int64_t day, int64_t week, int64_t tokensSince) override {
        return _inner.Load(day, week, tokensSince);
    }
    void Commit(const std::vector<WriteOp>& batch) override {
        // Throws before the inner store is touched, so a refused batch leaves nothing behind.
        if (refuse) throw std::runtime_error("disk full");
        _inner.Commit(batch);
    }
    std::atomic<bool> refuse{false};

private:
    SqliteStore _inner{":memory:"};
};

TEST(ScoreServiceTest, AScoreShowsOnceStoredAndAFailedCommitShowsNowhere) {
    RefusingStore store;
    // The clock stands still, so both posts fall in the same day and week.
    ScoreService service(store, {"linkyard"}, [] { return int64_t{1'700'000'000}; });
    std::promise<std::optional<ScoreService::Login>> login;
    service.LogIn("linkyard", "device", [&](auto made) { login.set_value(std::move(made)); });
    const auto made = login.get_future().get();
    ASSERT_TRUE(made);
    const int64_t player = made->player.id;
    auto post = [&](int64_t score) {
        std::promise<bool> durable;
        service.Change(player, PlayerChange{.score = score}, [&](bool stored) { durable.set_value(stored); });
        return durable.get_future().get();
    };
    auto shown = [&](TimeSpan span) {
        return service.Table(player, span, TableMode::Normal, 10, {}).currentUser.score;
    };

    ASSERT_TRUE(post(120));
    for (TimeSpan span : {TimeSpan::All, TimeSpan::Today, TimeSpan::Week}) EXPECT_EQ(shown(span), 120);

    // 500 beats 120, so it would show in any table it had wrongly reached.
    store.refuse = true;
    EXPECT_FALSE(post(500));
    for (TimeSpan span : {TimeSpan::All, TimeSpan::Today, TimeSpan::Week}) EXPECT_EQ(shown(span), 120);
}

}  // namespace
}  // namespace linkyard::scores
