// The client against the real score server: two players log in, post hearts, read every table,
// change a name and the public data, and each sees what the other changed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "online/client/online_test_support.h"
#include "online/country/location_finder.h"
#include "online/e2e/score_server_process.h"
#include "platform/device.h"

namespace ly {
namespace {

using testing::PumpUntil;

// The build's server, unless LINKYARD_SCORES_BIN names another.
const char* ServerBinary() {
    // A variable that is set but empty counts as unset, and the path compiled in by the build is
    // used.
    const char* path = std::getenv("LINKYARD_SCORES_BIN");
    return path && *path ? path : LINKYARD_SCORES_BIN;
}

// Two managers share one web client and talk to one server process, so pumping that client moves
// the requests of both players. The server is declared first and is therefore destroyed last,
// after the client and the managers.
class ScoreServerEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing binary is
        // reported once, with its path, and not as a series of time-outs.
        ASSERT_TRUE(server.Running()) << "the score server did not start: " << ServerBinary();
        for (auto* manager : {&ann, &bo}) {
            manager->urlLogin = server.Url() + "/login";
            manager->urlUpdateUser = server.Url() + "/user";
            manager->urlGetTop = server.Url() + "/top";
            manager->appName = "linkyard";
            manager->webClient = &client;
        }
    }
    void TearDown() override { Device::ResetFacts(); }

    // Logs `manager` in as the device `deviceId`.
    void LogIn(LeaderboardManager& manager, const std::string& deviceId) {
        // The device facts are process-wide, so they are set right before each login. The
        // identifier in place at that moment decides which player the manager becomes.
        DeviceFacts facts;
        facts.deviceUniqueIdentifier = deviceId;
        Device::SetFacts(facts);
        std::optional<bool> ok;
        manager.Login([&](bool result) { ok = result; });
        // The ASSERT macros need a function returning void, which is why this helper reports
        // failure through gtest and not through a result. They leave only the helper, not the
        // calling test.
        ASSERT_TRUE(PumpUntil(client, [&] { return ok.has_value(); }));
        ASSERT_TRUE(*ok);
    }
    // Takes the call to make as a function, so that one wait serves every kind of change. The
    // caller's lambda receives the completion callback and passes it on to the manager.
    bool Change(const std::function<LeaderboardRequest(std::function<void(bool)>)>& send) {
        std::optional<bool> ok;
        send([&](bool result) { ok = result; });
        EXPECT_TRUE(PumpUntil(client, [&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    TopScoreData Table(LeaderboardManager& manager, TopScoreType mode, TimeSpanType span, int limit = 10) {
        std::optional<TopScoreData> table;
        bool failed = false;
        manager.GetTopScore(
            mode, span, limit, [&](const TopScoreData& t) { table = t; }, [&] { failed = true; });
        // Either callback ends the wait, so a refused request is reported at once and does not use
        // up the five seconds. The table returned then is an empty one.
        EXPECT_TRUE(PumpUntil(client, [&] { return table.has_value() || failed; }));
        EXPECT_FALSE(failed) << EnumName(mode) << " " << EnumName(span);
        return table.value_or(TopScoreData{});
    }

    testing::ScoreServerProcess server{ServerBinary()};
    CurlWebClient client;
    LeaderboardManager ann, bo;
};

// Follows one story in order, where later steps rely on earlier ones: the scores fix the ranks,
// Ann's edits are then read through Bo's eyes, and a new login at the end finds them all.
TEST_F(ScoreServerEndToEnd, TwoPlayersPostReadRenameAndSeeEachOther) {
    LogIn(ann, "device-ann");
    LogIn(bo, "device-bo");
    EXPECT_NE(ann.Token(), bo.Token());
    EXPECT_EQ(ann.DownloadedUserData.score, 0);

    EXPECT_TRUE(Change([&](auto done) { return ann.PostScore(300, done); }));
    EXPECT_TRUE(Change([&](auto done) { return bo.PostScore(120, done); }));

    // Both scores were posted moments ago, so each time span must show the same two rows: 300 at
    // rank 1 and 120 at rank 2.
    for (TimeSpanType span : {TimeSpanType::Today, TimeSpanType::Week, TimeSpanType::All}) {
        SCOPED_TRACE(EnumName(span));
        TopScoreData table = Table(bo, TopScoreType::TopScore, span);
        ASSERT_EQ(table.topScore.size(), 2u);
        EXPECT_EQ(table.topScore[0].id, ann.DownloadedUserData.id);
        EXPECT_EQ(table.topScore[0].score, 300);
        EXPECT_EQ(table.topScore[0].rank, 1);
        EXPECT_EQ(table.topScore[1].score, 120);
        EXPECT_EQ(table.userScore.id, bo.DownloadedUserData.id) << "each sees their own row";
        EXPECT_EQ(table.userScore.rank, 2);
    }
    // The limit of 5 exceeds the number of players, so the table centred on Ann still holds both
    // rows.
    TopScoreData around = Table(ann, TopScoreType::PlayerCentered, TimeSpanType::All, 5);
    ASSERT_EQ(around.topScore.size(), 2u);
    EXPECT_EQ(around.userScore.rank, 1);

    // The setters only prepare the profile on this side; Bo can see it once PostPublicData has
    // delivered it.
    ann.CurrentPublicData.SetAvatar("fox");
    ann.CurrentPublicData.SetVip(true);
    ann.CurrentPublicData.SetCountry("Norway");
    EXPECT_TRUE(Change([&](auto done) { return ann.ChangeName("Åsa Öberg", done); }));
    EXPECT_TRUE(Change([&](auto done) { return ann.PostPublicData(done); }));
    EXPECT_TRUE(Change([&](auto done) { return ann.ChangePrivateData("only mine", done); }));

    TopScoreData seenByBo = Table(bo, TopScoreType::TopScore, TimeSpanType::All);
    ASSERT_FALSE(seenByBo.topScore.empty());
    const ScoreRecordData& annRow = seenByBo.topScore[0];
    EXPECT_EQ(annRow.name, "Åsa Öberg");
    // The row carries the profile as JSON text, so it needs a second parse after the table's own.
    PublicData profile = PublicData::FromJson(annRow.publicData);
    EXPECT_EQ(profile.AvatarId(), "fox");
    EXPECT_TRUE(profile.IsVip());
    EXPECT_EQ(profile.Country(), "Norway");
    EXPECT_EQ(annRow.privateData, "") << "another player's private data stays private";
    EXPECT_EQ(Table(ann, TopScoreType::TopScore, TimeSpanType::All).userScore.privateData, "only mine");

    // A later login brings the record back, as a reinstall on the same device would.
    LeaderboardManager again;
    // Only the login URL is filled in, because this manager makes no other call.
    again.urlLogin = ann.urlLogin;
    again.appName = "linkyard";
    again.webClient = &client;
    LogIn(again, "device-ann");
    EXPECT_EQ(again.DownloadedUserData.score, 300);
    EXPECT_EQ(again.DownloadedUserData.name, "Åsa Öberg");
    EXPECT_EQ(PublicData::FromJson(again.DownloadedUserData.publicData).AvatarId(), "fox");
}

TEST_F(ScoreServerEndToEnd, ARefusedPostAndAStoppedServerTakeTheFailurePaths) {
    LogIn(ann, "device-ann");
    // A name far past any sane length is refused by the server, and reported as such.
    EXPECT_FALSE(Change([&](auto done) { return ann.ChangeName(std::string(500, 'x'), done); }));

    // The finder is pointed at the same server, whose lookup sees a loopback address and names no
    // country.
    LocationFinder finder;
    finder.urlGet = server.Url() + "/json";
    finder.webClient = &client;
    // The login left facts holding only a device id; fresh defaults make the expected region name
    // independent of it.
    Device::SetFacts(DeviceFacts{});
    std::optional<std::string> country;
    finder.GetCountry([&](const std::string& c) { country = c; });
    ASSERT_TRUE(PumpUntil(client, [&] { return country.has_value(); }));
    EXPECT_EQ(*country, "United States") << "loopback has no country: the device region's name";

    // From here on nothing answers, so both calls below must report failure through their
    // callbacks instead of hanging.
    server.Stop();
    EXPECT_FALSE(Change([&](auto done) { return ann.PostScore(1, done); }));
    bool failed = false;
    // The success callback is empty, so an unexpected table would leave failed unset and the wait
    // below would run out.
    ann.GetTopScore(
        TopScoreType::TopScore, TimeSpanType::All, 10, [](const TopScoreData&) {}, [&] { failed = true; });
    EXPECT_TRUE(PumpUntil(client, [&] { return failed; }));
}

}  // namespace
}  // namespace ly
