/*
 * Runs the profile sync in a live scene against a loopback server that hands out a stored profile,
 * names a country and records what is posted. A login sets the sync going, and its quarter-second
 * ticks decide when a post leaves, so the tests wait for posts and then let a few more ticks pass
 * to see that no others follow.
 */
#include "online/sync/sync_current_public_data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "online/sync/online_scene_fixture.h"

namespace ly {
namespace {

using testing::LoginReply;
using testing::OnlineSceneFixture;

struct ProfileServer {
    // These two strings have no lock, so a test sets them before it logs in.
    std::string heldProfile;
    std::string country = R"({"country":"Norway"})";
    std::atomic<int> failuresLeft{0};
    std::mutex mutex;
    std::vector<std::string> profilePosts;

    ListenerReply Answer(const RecordedRequest& r) {
        if (r.target == "/login") return {.body = LoginReply(0, heldProfile)};
        if (r.target == "/country") return {.body = country};
        std::lock_guard lock(mutex);
        // The profile travels as JSON text inside the JSON body, so it is taken out as a string.
        // It is recorded before the failure check, so refused attempts count in Posts too.
        profilePosts.push_back(Json::parse(r.body).at("publicData").get<std::string>());
        if (failuresLeft > 0) {
            --failuresLeft;
            return {.status = 500, .body = "oops"};
        }
        return {.body = R"({"success":true})"};
    }
    std::vector<std::string> Posts() {
        std::lock_guard lock(mutex);
        return profilePosts;
    }
};

struct SyncCurrentPublicDataTest : ::testing::Test {
    ProfileServer backend;
    OnlineSceneFixture scene{[this](const RecordedRequest& r) { return backend.Answer(r); }};

    void StartAndLogIn() {
        // Differs from the default avatar, fox, so an owl in a post shows that the stored choice
        // was used.
        scene.store.SetData<std::string>("CurrentAvatarId", "owl");
        scene.AddLive<SyncCurrentPublicData>([&](SyncCurrentPublicData& sync) {
            sync.leaderboardManager = &scene.manager;
            sync.avatarStore = &scene.avatars;
            sync.locationFinder = &scene.finder;
        });
        // The component listens for logins from the moment it is enabled, so it has to be in the
        // scene before this call.
        scene.manager.Login([](bool) {});
    }
    // Lets the posting routine run its ticks for a while of wall and game time.
    void Settle(double seconds) {
        scene.StepUntil([] { return false; }, seconds);
    }
};

TEST_F(SyncCurrentPublicDataTest, ALoginPostsTheCompletedProfileOnceAndLaterChangesAgain) {
    backend.heldProfile = R"({"avatarId":"fox","isVip":false,"country":""})";
    StartAndLogIn();
    ASSERT_TRUE(scene.StepUntil([&] { return !backend.Posts().empty(); }));
    Settle(0.5);
    // The country answer may come before or after the first tick; the last post holds all three.
    auto posts = backend.Posts();
    // Two are possible when the first tick sends the avatar and VIP mark and the country arrives
    // only after it.
    ASSERT_LE(posts.size(), 2u);
    EXPECT_EQ(posts.back(), R"({"avatarId":"owl","isVip":true,"country":"Norway"})");

    std::size_t before = posts.size();
    scene.manager.CurrentPublicData.SetAvatar("fox");
    ASSERT_TRUE(scene.StepUntil([&] { return backend.Posts().size() == before + 1; }));
    EXPECT_EQ(backend.Posts().back(), R"({"avatarId":"fox","isVip":true,"country":"Norway"})");
}

TEST_F(SyncCurrentPublicDataTest, AProfileTheServerAlreadyHoldsIsNotPostedAgain) {
    // Matches what the sync fills in by itself, so setting the same values again must not count as
    // a change.
    backend.heldProfile = R"({"avatarId":"owl","isVip":true,"country":"Norway"})";
    StartAndLogIn();
    ASSERT_TRUE(scene.StepUntil([&] { return scene.manager.CurrentPublicData.Country() == "Norway"; }));
    // Half a second spans about two ticks of 0.25 s, in which a needless post would show.
    Settle(0.5);
    EXPECT_TRUE(backend.Posts().empty());
}

TEST_F(SyncCurrentPublicDataTest, AFailedPostIsRetriedUntilTheServerConfirms) {
    backend.failuresLeft = 3;
    StartAndLogIn();
    // Three refused attempts and the one that succeeds make four.
    ASSERT_TRUE(scene.StepUntil([&] { return backend.Posts().size() >= 4; }));
    Settle(0.5);
    auto posts = backend.Posts();
    EXPECT_GE(posts.size(), 4u);
    // A fifth is allowed because the country may arrive after the profile was last sent, which is
    // a new change and not a retry.
    EXPECT_LE(posts.size(), 5u) << "posting stops once the server confirmed";
    EXPECT_EQ(posts.back(), R"({"avatarId":"owl","isVip":true,"country":"Norway"})");
}

}  // namespace
}  // namespace ly
