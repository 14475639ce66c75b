/*
 * Plays the score sync in a live scene against a switchable server and compares the exact bodies
 * that arrive. Game time is stepped by hand to cross or stay within the 60 s throttle, while short
 * waits in real time let requests finish or show that none was sent.
 */
#include "online/sync/auto_sync_score.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "online/sync/online_scene_fixture.h"

namespace ly {
namespace {

using testing::LoginReply;
using testing::OnlineSceneFixture;

// A score server stand-in that can be taken down and brought back, and keeps the scores posted.
struct ScoreServer {
    // The responder and the test body both use these fields, so the first two are atomic and the
    // list is guarded by the mutex.
    std::atomic<bool> up{true};
    std::atomic<double> serverScore{0};
    std::mutex mutex;
    std::vector<std::string> posts;

    ListenerReply Answer(const RecordedRequest& r) {
        // A refused request is not recorded, so posts holds only the bodies that were answered
        // with success.
        if (!up) return {.status = 503, .body = R"({"error":"down"})"};
        if (r.target == "/login") return {.body = LoginReply(serverScore)};
        std::lock_guard lock(mutex);
        posts.push_back(r.body);
        return {.body = R"({"success":true})"};
    }
    std::vector<std::string> Posts() {
        std::lock_guard lock(mutex);
        return posts;
    }
};

TEST(AutoSyncScore, LoginKeepsTheLargerScoreAndPostsTheHeartsRoundedHalfToEven) {
    struct Case {
        double server, local, heartsAfter;
        const char* posted;
    };
    // The server's 120 replaces the local 80; in the other cases the local hearts win and keep
    // their fraction. Only the posted number is rounded: 80.5 goes to the even 80 and 81.5 to the
    // even 82.
    for (const Case& c : {Case{120, 80, 120, R"({"score":120})"}, Case{50, 80.5, 80.5, R"({"score":80})"},
                          Case{50, 81.5, 81.5, R"({"score":82})"}}) {
        SCOPED_TRACE(c.posted);
        ScoreServer backend;
        backend.serverScore = c.server;
        OnlineSceneFixture scene([&](const RecordedRequest& r) { return backend.Answer(r); });
        scene.hearts.SetMoney(c.local);
        scene.AddLive<AutoSyncScore>([&](AutoSyncScore& sync) {
            sync.heartData = &scene.hearts;
            sync.leaderboardManager = &scene.manager;
        });
        ASSERT_TRUE(scene.StepUntil([&] { return !backend.Posts().empty(); }));
        EXPECT_EQ(scene.hearts.Money(), c.heartsAfter);
        EXPECT_EQ(backend.Posts(), std::vector<std::string>{c.posted});
        EXPECT_TRUE(scene.log.ContainsText("Start Check And Sync Score"));
    }
}

struct AutoSyncScoreTest : ::testing::Test {
    ScoreServer backend;
    // Must stay below backend: members are destroyed in reverse order, so the scene and its
    // listener go before the object their responder uses.
    OnlineSceneFixture scene{[this](const RecordedRequest& r) { return backend.Answer(r); }};

    AutoSyncScore* Start(double localHearts) {
        scene.hearts.SetMoney(localHearts);
        return scene.AddLive<AutoSyncScore>([&](AutoSyncScore& sync) {
            sync.heartData = &scene.hearts;
            sync.leaderboardManager = &scene.manager;
        });
    }
    bool WaitForPosts(std::size_t count, double seconds = 5) {
        return scene.StepUntil([&] { return backend.Posts().size() >= count; }, seconds);
    }
};

TEST_F(AutoSyncScoreTest, HeartsChangingOftenPostAtMostOncePerMinute) {
    Start(10);
    ASSERT_TRUE(WaitForPosts(1));
    // Ten changes over 50 s of the first minute: no throttled post yet.
    for (int i = 1; i <= 10; ++i) {
        scene.hearts.SetMoney(10 + i);
        scene.host.StepSeconds(5);
    }
    // The condition is never met, so this just runs frames for 0.2 s, giving an unwanted post time
    // to arrive.
    scene.StepUntil([] { return false; }, 0.2);
    EXPECT_EQ(backend.Posts().size(), 1u);
    // Past the minute, the next change posts once, with the hearts of that moment.
    scene.host.StepSeconds(11);
    scene.hearts.SetMoney(30);
    // The post of 30 opened a new window, so 31 falls inside it and is not sent.
    scene.hearts.SetMoney(31);
    ASSERT_TRUE(WaitForPosts(2));
    scene.StepUntil([] { return false; }, 0.2);
    EXPECT_EQ(backend.Posts(), (std::vector<std::string>{R"({"score":10})", R"({"score":30})"}));
}

TEST_F(AutoSyncScoreTest, AServerDownAtStartLosesNoHeartsAndIsCaughtUpWithWhenItIsBack) {
    backend.up = false;
    backend.serverScore = 500;  // what this device had before a reinstall
    Start(40);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.log.ContainsText("Failed Login!"); }));
    scene.hearts.SetMoney(45);
    EXPECT_EQ(scene.hearts.Money(), 45) << "the game plays on offline";
    EXPECT_FALSE(scene.manager.LoggedIn());

    backend.up = true;
    // More than 60 s after the failed login, Update logs in again. The reply brings 500, which is
    // larger than 45 and so becomes the hearts before the post.
    scene.host.StepSeconds(61);
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(scene.hearts.Money(), 500) << "the server's larger score is kept";
    // Taking over 500 is itself a change of hearts and may post as well as the login does, so the
    // number of posts is left open and only their content is checked.
    for (const std::string& post : backend.Posts()) EXPECT_EQ(post, R"({"score":500})");
}

TEST_F(AutoSyncScoreTest, ALoginStartedElsewhereNeverPostsLessThanTheServerHeld) {
    backend.up = false;
    Start(40);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.log.ContainsText("Failed Login!"); }));
    backend.up = true;
    backend.serverScore = 300;
    // 30 s is short of the 60 s wait, so the component's own retry is not due and the login below
    // is the only one.
    scene.host.StepSeconds(30);  // before the catch-up: a score-table view logs in
    std::optional<bool> loggedIn;
    scene.manager.Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(scene.StepUntil([&] { return loggedIn.has_value(); }));
    // The login's callback belongs to the test, so the 300 can only have come through the
    // component's OnLoggedIn subscription.
    EXPECT_EQ(scene.hearts.Money(), 300);
    // The mark from the first failure is still set; now that its wait is over, Update finds a
    // login in place and posts straight away.
    scene.host.StepSeconds(61);
    ASSERT_TRUE(WaitForPosts(1));
    for (const std::string& post : backend.Posts()) EXPECT_EQ(post, R"({"score":300})");
}

TEST_F(AutoSyncScoreTest, AFailedPostIsSentAgainAfterTheThrottleWithoutAnotherChange) {
    Start(70);
    ASSERT_TRUE(WaitForPosts(1));
    backend.up = false;
    scene.host.StepSeconds(61);
    // This change is past the throttle, so it is posted at once and meets the 503.
    scene.hearts.SetMoney(90);
    ASSERT_TRUE(scene.StepUntil([&] { return scene.log.ContainsText("Cannot Post to: "); }));
    backend.up = true;
    // The hearts are not touched again, which leaves the catch-up in Update as the source of the
    // second post.
    scene.host.StepSeconds(61);
    ASSERT_TRUE(WaitForPosts(2));
    EXPECT_EQ(backend.Posts().back(), R"({"score":90})");
}

}  // namespace
}  // namespace ly
