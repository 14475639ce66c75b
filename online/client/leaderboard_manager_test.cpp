/*
 * Drives LeaderboardManager over real HTTP against a loopback listener, then checks the record
 * types it relies on without a network. A test installs a responder with Serve, starts a call on
 * the manager and pumps the web client until the callback has set a local variable, since replies
 * are delivered only while something polls. It then compares the bytes the listener recorded, the
 * state left in the manager and the captured log text. The request layout, signature and log
 * wording are matched literally, so changing them in the manager means changing them here too.
 */
#include "online/client/leaderboard_manager.h"

#include <gtest/gtest.h>

#include "online/client/online_test_support.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/engine/log.h"

namespace ly {
namespace {

using testing::PointAt;
using testing::PumpUntil;

// The publicData member is itself JSON held as an escaped string, so reading this reply takes one
// level of escaping off and leaves the inner text unparsed.
const char* kLoginReply =
    R"({"accessToken":"tok-1","leaderboard":{"userId":"u1","score":120.5,"displayName":"Ann","privateData":"p","publicData":"{\"avatarId\":\"cat\"}"}})";

// Members are destroyed in reverse order, so the client declared first outlives both the listener
// and the manager that keeps a pointer to it. The device facts are global to the process, which is
// why TearDown resets them for the next test.
class LeaderboardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceFacts facts;
        facts.deviceUniqueIdentifier = "dev-1";
        Device::SetFacts(facts);
    }
    void TearDown() override { Device::ResetFacts(); }

    // Logs in against a listener answering `reply` to /login and {"success":true} elsewhere.
    void Serve(std::function<ListenerReply(const RecordedRequest&)> responder) {
        // Tests may call this again to swap the responder. PointAt has to follow each time because
        // the URLs are taken from the new listener, and it also puts appName back to its default.
        server = std::make_unique<LoopbackListener>(std::move(responder));
        PointAt(manager, *server, client);
    }
    // The optional keeps "not answered yet" apart from "answered false". A login that never
    // answers fails the expectation and also returns false.
    bool LoginAndWait() {
        std::optional<bool> result;
        manager.Login([&](bool ok) { result = ok; });
        EXPECT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
        return result.value_or(false);
    }

    CurlWebClient client;
    std::unique_ptr<LoopbackListener> server;
    LeaderboardManager manager;
    LogCapture log;
};

// The table request carries a query string, so its target is matched by prefix, while /login is
// matched whole. Whatever remains, such as /user, gets the plain success reply.
ListenerReply Standard(const RecordedRequest& r) {
    if (r.target == "/login") return {.body = kLoginReply};
    if (r.target.rfind("/top", 0) == 0)
        return {
            .body =
                R"({"currentUser":{"name":"Ann","score":12.5,"rank":7,"id":"u1"},"top":[{"name":"Bo","score":13.5,"rank":1,"id":"u2","publicData":"{}","privateData":"x"}]})"};
    return {.body = R"({"success":true})"};
}

TEST_F(LeaderboardManagerTest, LoginSendsTheBodyHeadersAndSignatureByteForByteAndTakesTheReply) {
    Serve(Standard);
    int loggedInEvents = 0;
    manager.OnLoggedIn.Subscribe([&] { ++loggedInEvents; });
    ASSERT_TRUE(LoginAndWait());

    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string body = R"({"appName":"linkyard","deviceId":"dev-1"})";
    // The whole request is one string, so header order, the absence of further headers and the
    // byte count in Content-Length are all checked at once. The signature is the digest of the
    // body followed by the hex digest of the token.
    const std::string expected =
        "POST /login HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->Port()) +
        "\r\nAccept: */*\r\nContent-Type: application/json\r\nX-Sign: " + Md5Hex(body + Md5Hex("")) +
        "\r\nUser-Agent: Linkyard(0.1.0)/Headless/Headless(Headless)\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    EXPECT_EQ(requests[0].raw, expected) << "no Authorization header before the first login";

    EXPECT_EQ(manager.Token(), "tok-1");
    EXPECT_TRUE(manager.LoggedIn());
    EXPECT_EQ(manager.DownloadedUserData.id, "u1");
    EXPECT_EQ(manager.DownloadedUserData.score, 120) << "120.5 rounds to the even neighbour";
    EXPECT_EQ(manager.DownloadedUserData.name, "Ann");
    EXPECT_EQ(manager.DownloadedUserData.privateData, "p");
    // Only the outer JSON is decoded: the profile arrives as text, ready for PublicData::FromJson.
    EXPECT_EQ(manager.DownloadedUserData.publicData, R"({"avatarId":"cat"})");
    EXPECT_EQ(loggedInEvents, 1);
}

TEST_F(LeaderboardManagerTest, ChangeDataAfterLoginCarriesTheTokenAndSignsWithItsDigest) {
    Serve(Standard);
    ASSERT_TRUE(LoginAndWait());
    // These setters change local state and send nothing. The profile travels only with
    // PostPublicData below, which is why five requests are expected in total: one login and four
    // changes.
    manager.CurrentPublicData.SetAvatar("dog");
    manager.CurrentPublicData.SetVip(true);
    manager.CurrentPublicData.SetCountry("Việt Nam");
    std::vector<bool> results;
    manager.PostScore(80, [&](bool ok) { results.push_back(ok); });
    manager.ChangeName("Zoë", [&](bool ok) { results.push_back(ok); });
    manager.PostPublicData([&](bool ok) { results.push_back(ok); });
    manager.ChangeData({{"score", 5}, {"name", "A"}}, [&](bool ok) { results.push_back(ok); });
    // The four posts are started without waiting in between, so they may overlap. Waiting for the
    // count rather than for a particular callback keeps the test independent of which one finishes
    // first.
    ASSERT_TRUE(PumpUntil(client, [&] { return results.size() == 4; }));
    EXPECT_EQ(results, std::vector<bool>(4, true));

    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 5u);
    std::vector<std::string> bodies;
    // Index 0 is the login, which had no token yet, so the checks on the bearer header start at 1.
    for (std::size_t i = 1; i < requests.size(); ++i) {
        const auto& r = requests[i];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/user");
        EXPECT_EQ(r.Header("Authorization"), "Bearer tok-1");
        // Recomputed from the body as received, so a signature made over any other serialization
        // of the same data would not match.
        EXPECT_EQ(r.Header("X-Sign"), Md5Hex(r.body + Md5Hex("tok-1")));
        bodies.push_back(r.body);
    }
    // Arrival order is not fixed, so the bodies are sorted bytewise before comparing. The list
    // below must stay in that order: "name", "publicData", then score 5 before score 80, because
    // the character 5 sorts before 8.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies,
              (std::vector<std::string>{
                  R"({"name":"Zoë"})",
                  R"({"publicData":"{\"avatarId\":\"dog\",\"isVip\":true,\"country\":\"Việt Nam\"}"})",
                  R"({"score":5,"name":"A"})",
                  R"({"score":80})",
              }));
}

// Covers the read path: an unsigned GET whose parameters appear in a fixed order, followed by the
// rounding and defaults applied to each row of the reply.
TEST_F(LeaderboardManagerTest, ScoreTableQueryIsInOrderAndEscapedAndRowsAreRead) {
    Serve(Standard);
    // Set after Serve, which would overwrite it. The space must become %20 and the ampersand %26,
    // since a bare ampersand would end the appName parameter early.
    manager.appName = "link yard&co";
    std::optional<TopScoreData> table;
    manager.GetTopScore(
        TopScoreType::PlayerCentered, TimeSpanType::Week, 20, [&](const TopScoreData& t) { table = t; },
        [] { FAIL() << "no failure expected"; });
    ASSERT_TRUE(PumpUntil(client, [&] { return table.has_value(); }));
    auto request = server->Requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/top?type=week&appName=link%20yard%26co&mode=around&limit=20");
    EXPECT_FALSE(request.HasHeader("Authorization")) << "the request was sent before any login";
    EXPECT_FALSE(request.HasHeader("X-Sign"));
    EXPECT_FALSE(request.HasHeader("User-Agent"));
    EXPECT_TRUE(request.body.empty());

    EXPECT_EQ(table->userScore.score, 12) << "12.5 rounds to 12";
    EXPECT_EQ(table->userScore.rank, 7);
    EXPECT_EQ(table->userScore.privateData, "") << "absent private data reads as empty";
    ASSERT_EQ(table->topScore.size(), 1u);
    EXPECT_EQ(table->topScore[0].score, 14) << "13.5 rounds to 14";
    EXPECT_EQ(table->topScore[0].name, "Bo");
    EXPECT_EQ(table->topScore[0].privateData, "x");
    // The log line holds both enum names and then the start of the raw reply, so renaming a value
    // in EnumName changes this text as well.
    EXPECT_TRUE(log.ContainsText("Got Json For: PlayerCentered Week \n {\"currentUser\""));
}

TEST_F(LeaderboardManagerTest, LoginWithoutLeaderboardStillLogsInWithAnEmptyRecord) {
    Serve([](const RecordedRequest&) { return ListenerReply{.body = R"({"accessToken":"t"})"}; });
    // A stale score is planted first, so the zero below proves that login replaced the record and
    // did not merely leave it untouched.
    manager.DownloadedUserData.score = 99;
    ASSERT_TRUE(LoginAndWait());
    EXPECT_EQ(manager.DownloadedUserData.score, 0);
    EXPECT_EQ(manager.DownloadedUserData.id, "");
}

TEST_F(LeaderboardManagerTest, EveryBadLoginAnswerFailsAndLogsInNobody) {
    // One reply for each way a login can go wrong: an error status, a body that is not JSON, a
    // missing token, an answer later than the time-out, and a connection closed before the reply
    // is complete. The last two carry a token, so only the transport failure can reject them.
    const ListenerReply replies[] = {
        {.status = 500, .body = "down"},
        {.body = "<html>not json"},
        {.body = R"({"leaderboard":{}})"},  // no token is no login
        {.body = R"({"accessToken":"t"})", .delaySeconds = 3},
        {.body = R"({"accessToken":"t","leaderboard":{}})", .closeMidReply = true},
    };
    for (const auto& reply : replies) {
        Serve([&](const RecordedRequest&) { return reply; });
        // One second is below the three-second delay of the slow reply and well below the five
        // seconds PumpUntil allows, so the manager's own time-out ends that case.
        manager.timeOut = 1;
        int events = 0;
        // The manager lives through all rounds while events is local to one, so the subscription
        // is removed at the end of the round. Otherwise a later event would write to a dead
        // variable.
        EventToken token = manager.OnLoggedIn.Subscribe([&] { ++events; });
        // Cleared in each round so that the error line found below must come from this reply and
        // not from an earlier one.
        log.Clear();
        EXPECT_FALSE(LoginAndWait()) << reply.body;
        EXPECT_FALSE(manager.LoggedIn());
        EXPECT_EQ(events, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed Login!")) << reply.body;
        manager.OnLoggedIn.Unsubscribe(token);
    }
}

// Both calls run without a login, against a server that answers 500 to everything. The post and
// get messages punctuate their parts differently, and each is matched exactly.
TEST_F(LeaderboardManagerTest, TransportFailuresLogTheQuotedLinesAndTakeTheFailurePath) {
    Serve([](const RecordedRequest&) { return ListenerReply{.status = 500, .body = "boom"}; });
    std::optional<bool> posted;
    manager.PostScore(3, [&](bool ok) { posted = ok; });
    bool failed = false;
    manager.GetTopScore(
        TopScoreType::TopScore, TimeSpanType::All, 5, [](const TopScoreData&) { FAIL(); },
        [&] { failed = true; });
    ASSERT_TRUE(PumpUntil(client, [&] { return posted.has_value() && failed; }));
    EXPECT_FALSE(*posted);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Cannot Post to: " + server->Url("/user") + ";\nError:HTTP/1.1 500;\n Body: boom"));
    // All becomes type=all and TopScore becomes mode=normal, whereas the query test above sees
    // week and around for the other choices.
    std::string url = server->Url("/top") + "?type=all&appName=linkyard&mode=normal&limit=5";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error When Get: " + url + "\nError:HTTP/1.1 500\nBody:boom"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Get TopScore: TopScore=All=>url:" + url));
}

TEST_F(LeaderboardManagerTest, UnreadableTablesAndReplyBodiesFail) {
    // Broken in turn: not JSON, no "top" member, a "top" that is an object instead of an array,
    // and a root that is an array. An empty "currentUser" alone is no fault, because absent
    // members read as defaults.
    const char* tables[] = {"not json", R"({"currentUser":{}})", R"({"currentUser":{},"top":{}})", "[]"};
    for (const char* text : tables) {
        Serve([&](const RecordedRequest&) { return ListenerReply{.body = text}; });
        log.Clear();
        bool failed = false;
        manager.GetTopScore(
            TopScoreType::TopScore, TimeSpanType::Today, 5, [](const TopScoreData&) { FAIL(); },
            [&] { failed = true; });
        ASSERT_TRUE(PumpUntil(client, [&] { return failed; })) << text;
        bool logged = false;
        // The URL in the middle of the line varies with the listener, so only the fixed start and
        // the raw reply at the end are compared.
        for (const auto& line : log.Lines())
            logged |=
                line.text.rfind("Failed To Parse Json, Cannot Get TopScore: TopScore=Today=>url:", 0) == 0 &&
                line.text.ends_with(std::string("\n") + text);
        EXPECT_TRUE(logged) << text;
    }
    // A change succeeds only on an object whose "success" is the boolean true. The string "true"
    // and an array holding true are both refused, even though the HTTP status is fine.
    const char* changeReplies[] = {"", "nope", R"({"success":"true"})", R"({"success":false})", "[true]"};
    for (const char* text : changeReplies) {
        Serve([&](const RecordedRequest&) { return ListenerReply{.body = text}; });
        std::optional<bool> result;
        manager.ChangeName("x", [&](bool ok) { result = ok; });
        ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
        EXPECT_FALSE(*result) << text;
    }
}

TEST_F(LeaderboardManagerTest, AStoppedRequestCallsNothing) {
    Serve([](const RecordedRequest&) { return ListenerReply{.body = kLoginReply, .delaySeconds = 0.1}; });
    bool called = false;
    auto request = manager.Login([&](bool) { called = true; });
    // Stopping also clears the caller's handle, as the next check shows.
    manager.Stop(request);
    EXPECT_FALSE(request);
    // The predicate never holds, so this simply polls for 0.4 seconds. That is longer than the 0.1
    // second delay, giving a late reply every chance to reach the callback.
    PumpUntil(client, [] { return false; }, 0.4);
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager.LoggedIn());
}

TEST(PublicDataTest, SettersRaiseOnlyOnChangeAndCopyAlwaysRaises) {
    PublicData data;
    int raised = 0;
    data.OnDataChanged.Subscribe([&] { ++raised; });
    // These three write the values a new object already has, so none of them may raise.
    data.SetVip(false);
    data.SetAvatar("");
    data.SetCountry("");
    EXPECT_EQ(raised, 0);
    data.SetVip(true);
    data.SetVip(true);
    EXPECT_EQ(raised, 1);
    // Copying an object onto itself changes nothing, yet the event still fires, because CopyFrom
    // does not compare.
    data.CopyFrom(data);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(data.ToJson(), R"({"avatarId":"","isVip":true,"country":""})");
}

TEST(PublicDataTest, FromJsonTakesOnlyWhatIsPresent) {
    struct Case {
        const char* text;
        const char* avatar;
        bool vip;
        const char* country;
    };
    // Members of the wrong kind are skipped one by one: the number 3 for avatarId and the text
    // "yes" for isVip leave the defaults standing instead of failing the parse.
    const Case cases[] = {
        {"", "", false, ""},
        {"garbage", "", false, ""},
        {R"({"isVip":true})", "", true, ""},
        {R"({"avatarId":"owl","isVip":false,"country":"Chile"})", "owl", false, "Chile"},
        {R"({"avatarId":3,"isVip":"yes"})", "", false, ""},
    };
    for (const auto& c : cases) {
        PublicData data = PublicData::FromJson(c.text);
        EXPECT_EQ(data.AvatarId(), c.avatar) << c.text;
        EXPECT_EQ(data.IsVip(), c.vip) << c.text;
        EXPECT_EQ(data.Country(), c.country) << c.text;
    }
}

// 16777217 is 2^24 + 1, which a float cannot hold, so it becomes 16777216 before any rounding. The
// lowest int is written as a subtraction because 2147483648 does not fit in an int literal.
TEST(ScoreRecordsTest, RoundScoreIsSinglePrecisionHalvesToEvenAndHeldToTheIntRange) {
    EXPECT_EQ(RoundScore(12.5), 12);
    EXPECT_EQ(RoundScore(13.5), 14);
    EXPECT_EQ(RoundScore(-0.5), 0);
    EXPECT_EQ(RoundScore(16777217.0), 16777216) << "single precision first";
    EXPECT_EQ(RoundScore(1e30), 2147483647);
    EXPECT_EQ(RoundScore(-1e30), -2147483647 - 1);
}

}  // namespace
}  // namespace ly
