/*
 * Runs the fetch and post helpers in a live scene against a loopback responder and checks which
 * hooks fire, in what order, and what reached the server. The bound hooks append words to one
 * list, so a whole sequence is compared at once. One flag takes the server down for every target,
 * the login included.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "foundation/saved/saved_data_objects.h"
#include "online/sync/leaderboard_get_top_helper.h"
#include "online/sync/leaderboard_post_score_helper.h"
#include "online/sync/online_scene_fixture.h"

namespace ly {
namespace {

using testing::LoginReply;
using testing::OnlineSceneFixture;

// Ranks 1..20, the player (u1) at rank 15.
std::string TableOfTwenty() {
    Json top = Json::array();
    for (int rank = 1; rank <= 20; ++rank)
        top.push_back({{"name", "P" + std::to_string(rank)},
                       {"score", 1000 - rank},
                       {"rank", rank},
                       {"id", "p" + std::to_string(rank)}});
    // The player is sent beside the list, with the score that belongs to rank 15 (1000 - 15 =
    // 985). A band that cuts rank 15 from the list can therefore still be checked for the player's
    // own row.
    return Json{{"currentUser", {{"name", "Ann"}, {"score", 985}, {"rank", 15}, {"id", "u1"}}}, {"top", top}}
        .dump();
}

struct HelpersTest : ::testing::Test {
    // Both values are shared between the responder and the test body, hence atomic.
    std::atomic<bool> up{true};
    std::atomic<int> logins{0};
    OnlineSceneFixture scene{[this](const RecordedRequest& r) -> ListenerReply {
        if (!up) return {.status = 502, .body = "bad gateway"};
        if (r.target == "/login") {
            ++logins;
            return {.body = LoginReply(0)};
        }
        // Compared by prefix, because the target also carries a query such as type=week.
        if (r.target.rfind("/top", 0) == 0) return {.body = TableOfTwenty()};
        return {.body = R"({"success":true})"};
    }};
    std::vector<std::string> hooks;

    // Binds the start and failure hooks but leaves onGotData to the test, which decides what to
    // keep of the table. The wiring runs before the component wakes.
    LeaderboardGetTopHelper* AddGetTop(int minRank, int maxRank) {
        return scene.AddLive<LeaderboardGetTopHelper>([&](LeaderboardGetTopHelper& helper) {
            helper.leaderboardManager = &scene.manager;
            helper.recordCount = 20;
            helper.minRank = minRank;
            helper.maxRank = maxRank;
            helper.onStartGetData.Bind([this] { hooks.push_back("start"); });
            helper.onFailed.Bind([this] { hooks.push_back("failed"); });
        });
    }
};

TEST_F(HelpersTest, GetDataLogsInFirstAndKeepsOnlyTheRankBandAndThePlayersRow) {
    // The band ends at 10 so that the player's rank 15 lies outside it.
    auto* helper = AddGetTop(4, 10);
    helper->SetTimeSpanType(TimeSpanType::Week);
    std::optional<TopScoreData> got;
    helper->onGotData.Bind([&](const TopScoreData& table) { got = table; });
    helper->GetData();
    ASSERT_TRUE(scene.StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(hooks, std::vector<std::string>{"start"});
    EXPECT_EQ(logins, 1);
    // Ranks 4 to 10 inclusive: 10 - 4 + 1 = 7 rows.
    ASSERT_EQ(got->topScore.size(), 7u);
    EXPECT_EQ(got->topScore.front().rank, 4);
    EXPECT_EQ(got->topScore.back().rank, 10);
    EXPECT_EQ(got->userScore.rank, 15) << "the player's own row stays whatever its rank";
    EXPECT_NE(scene.server.Requests().back().target.find("type=week"), std::string::npos);

    // Emptied so that the wait below is for the second table and does not end at once on the
    // first.
    got.reset();
    helper->GetData();
    ASSERT_TRUE(scene.StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(logins, 1) << "a held token is used as it is";
}

TEST_F(HelpersTest, AFailedLoginOrFetchRaisesOnFailedAndAStoppedRequestRaisesNothing) {
    auto* helper = AddGetTop(1, 50);
    int tables = 0;
    helper->onGotData.Bind([&](const TopScoreData&) { ++tables; });
    up = false;
    // There is no token yet, so the 502 hits the login and the fetch is not reached.
    helper->GetData();
    ASSERT_TRUE(scene.StepUntil([&] { return hooks.size() == 2; }));
    EXPECT_EQ(hooks, (std::vector<std::string>{"start", "failed"}));

    up = true;
    hooks.clear();
    helper->GetData();
    // The start hook was raised inside GetData, before this stop, so it is still expected. The
    // frames run afterwards must add neither a table nor a failure.
    helper->StopLastAction();
    scene.StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(hooks, std::vector<std::string>{"start"});
    EXPECT_EQ(tables, 0);
}

TEST_F(HelpersTest, OnlyTheTableAskedForLastArrives) {
    auto* helper = AddGetTop(1, 50);
    std::vector<int> tables;
    helper->onGotData.Bind(
        [&](const TopScoreData& table) { tables.push_back(static_cast<int>(table.topScore.size())); });
    helper->SetTimeSpanType(TimeSpanType::Today);
    helper->GetData();
    helper->SetTimeSpanType(TimeSpanType::All);
    // Stops the login begun by the first call and starts its own. The time span is read when the
    // fetch is made, after the login, so the request asks for all.
    helper->GetData();
    ASSERT_TRUE(scene.StepUntil([&] { return !tables.empty(); }));
    // Goes on for 0.3 s after the first table, so that a late second one would be counted.
    scene.StepUntil([] { return false; }, 0.3);
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_NE(scene.server.Requests().back().target.find("type=all"), std::string::npos);
}

TEST_F(HelpersTest, PostScoreParsesTheSavedValuesTextAndPostsItRounded) {
    auto& text = AssetRegistry::Create<SavedDataStringObject>("scoreText");
    text.sourceData.objTarget = &scene.store;
    text.dataKey = "ScoreText";
    auto* helper = scene.AddLive<LeaderboardPostScoreHelper>([&](LeaderboardPostScoreHelper& h) {
        h.leaderboardManager = &scene.manager;
        h.score = &text;
        h.onStartPostScore.Bind([this] { hooks.push_back("start"); });
        h.onPostedScore.Bind([this] { hooks.push_back("posted"); });
        h.onFailedToPostScore.Bind([this] { hooks.push_back("failed"); });
    });

    // Starts with a valid number on purpose: the parser reads 12 and stops at the space, and the
    // text is refused because it was not used up.
    text.SetValue("12 hearts");
    helper->PostScore();
    // The text is parsed only after the login, so the error needs some frames to appear.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.log.ContainsText("Cannot Parse: "); }));
    scene.StepUntil([] { return false; }, 0.2);
    EXPECT_TRUE(scene.log.ContainsText(
        "Cannot Parse: 12 hearts to Score Parameter Of LeaderboardManager Post Method"));
    EXPECT_EQ(hooks, std::vector<std::string>{"start"}) << "no hook after the parse error";

    hooks.clear();
    text.SetValue("80.5");
    helper->PostScore();
    ASSERT_TRUE(scene.StepUntil([&] { return hooks.size() == 2; }));
    EXPECT_EQ(hooks, (std::vector<std::string>{"start", "posted"}));
    // 80.5 lies halfway between 80 and 81 and goes to the even one.
    EXPECT_EQ(scene.server.Requests().back().body, R"({"score":80})");

    hooks.clear();
    // The token from the earlier login is still held, so this time it is the post that fails, not
    // the login.
    up = false;
    helper->PostScore();
    ASSERT_TRUE(scene.StepUntil([&] { return hooks.size() == 2; }));
    EXPECT_EQ(hooks, (std::vector<std::string>{"start", "failed"}));
}

}  // namespace
}  // namespace ly
