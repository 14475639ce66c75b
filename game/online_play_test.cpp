// The score table as a player meets it, headless, against the real score server: the trophy opens
// it, another player's row and the player's own are there, the name editor renames the player, and
// with the server gone the error view says so while the hearts stay.

#include <gtest/gtest.h>

#include "game/game_session_fixture.h"
#include "game/online_content.h"
#include "online/client/online_test_support.h"
#include "online/e2e/score_server_process.h"
#include "online/views/leaderboard_item_view.h"
#include "online/views/popup_leaderboard.h"
#include "platform/curl/curl_web_client.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/keyboard.h"

namespace ly::game {
namespace {

class OnlinePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        // Another player is on the table before the game starts.
        CurlWebClient client;
        LeaderboardManager other;
        other.urlLogin = server.Url() + "/login";
        other.urlUpdateUser = server.Url() + "/user";
        other.appName = "linkyard";
        other.webClient = &client;
        DeviceFacts facts;
        facts.deviceUniqueIdentifier = "other-device";
        Device::SetFacts(facts);
        int done = 0;
        other.Login([&](bool ok) {
            ASSERT_TRUE(ok);
            other.ChangeData({{"score", 500}, {"name", "Bo"}}, [&](bool) { ++done; });
        });
        ASSERT_TRUE(ly::testing::PumpUntil(client, [&] { return done == 1; }));
        Device::ResetFacts();

        WebClient::SetShared(std::make_unique<CurlWebClient>());
        game.StartAndReachTheBoard({.scoreServer = server.Url()});
        ASSERT_TRUE(Wait([] { return Online().leaderboardManager->LoggedIn(); }));
        // Past the first minute a change of hearts is posted at once.
        host.StepSeconds(61);
        Services().heart->SetMoney(42.5);
    }
    GameObject* Find(const std::string& name) { return SceneManager::ActiveScene().Find(name); }
    void Press(const std::string& name) {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        host.Tap(UiSpaceOf(*object).ScreenBounds().Center());
    }
    bool Wait(const std::function<bool()>& done) { return ly::testing::StepUntilAnswered(host, done, 10); }
    std::vector<LeaderboardItemView*> Rows() {
        return Find("PopupLeaderboard")->GetComponentsInChildren<LeaderboardItemView>();
    }
    std::string TextOf(GameObject* object, const std::string& child) {
        return object->FindChild(child)->GetComponent<Label>()->Text();
    }

    ly::testing::ScoreServerProcess server{LINKYARD_SCORES_BIN};
    Session game;
    HeadlessHost& host = game.host;
};

TEST_F(OnlinePlayTest, TheTableShowsBothPlayersRenamesThePlayerAndTellsWhenTheServerIsGone) {
    Press("OpenLeaderboard");
    // The hearts' and the profile's posts may land after the first fetch: the tab fetches again, as
    // a player would tap it.
    ASSERT_TRUE(Wait([&] {
        if (Rows().size() == 2 && TextOf(&Rows()[1]->Owner(), "Score") == "42" &&
            !TextOf(&Rows()[1]->Owner(), "Country").empty())
            return true;
        if (!Find("Loading")->ActiveInHierarchy()) Press("TabToday");
        return false;
    }));
    auto rows = Rows();
    EXPECT_EQ(TextOf(&rows[0]->Owner(), "Name"), "Bo");
    EXPECT_EQ(TextOf(&rows[0]->Owner(), "Score"), "500");
    EXPECT_FALSE(rows[0]->IsPlayer());
    EXPECT_TRUE(rows[1]->IsPlayer());
    EXPECT_TRUE(TextOf(&rows[1]->Owner(), "Name").starts_with("(You)"))
        << "the server's name for a new player";
    EXPECT_EQ(TextOf(&rows[1]->Owner(), "Score"), "42") << "the hearts, posted at login, halves to even";
    EXPECT_EQ(TextOf(&rows[1]->Owner(), "Country"), "United States") << "loopback: the device's region";

    Press("EditName");
    host.Step();
    ASSERT_TRUE(Keyboard::IsVisible());
    Keyboard::InputText("Kim");
    Keyboard::Submit();
    ASSERT_TRUE(Wait([&] { return TextOf(&Rows()[1]->Owner(), "Name") == "(You)Kim"; }));
    EXPECT_EQ(Find("PlayerCard")->FindChild("Name")->GetComponent<Label>()->Text(), "Kim");

    Press("TabWeek");
    ASSERT_TRUE(
        Wait([&] { return Rows().size() == 2 && TextOf(&Rows()[1]->Owner(), "Name") == "(You)Kim"; }));

    server.Stop();
    Press("TabAll");
    GameObject* failed = Find("FailedToLoad");
    ASSERT_TRUE(Wait([&] { return failed->ActiveInHierarchy(); }));
    bool reachable = WebClient::Shared()->IsNetworkReachable();
    EXPECT_EQ(failed->FindChild("ServerFailed")->ActiveSelf(), reachable);
    EXPECT_EQ(failed->FindChild("NoInternet")->ActiveSelf(), !reachable);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Services().heart->Value(), 42.5);
}

}  // namespace
}  // namespace ly::game
