/*
 * Exercises the score server over HTTP, from request to stored state, with a fresh TestServer for
 * each test. The parameterised suite repeats the protocol tests for three store set-ups;
 * SharedServersTest runs two servers on one pair of stores, and ScoreApiRateTest uses small limits
 * of its own. Most tests log in for a token, post changes with it and read them back through /top.
 * TestServer can be stopped and started again on the same stores, and its clock can be set, which
 * is how the restart and period tests work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/ranks/redis_rank_tables.h"
#include "server/security/crypto.h"
#include "server/store/open_store.h"
#include "server/testing/test_server.h"

namespace linkyard::scores {
namespace {

using nlohmann::json;
using testing::HttpReply;
using testing::TempFolder;
using testing::TestServer;

std::string Score(int64_t score) { return json{{"score", score}}.dump(); }

// The protocol suite runs against every store; PostgreSQL needs the cluster the services script starts.
class ScoreApiTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        stores = testing::TestStoresFor(GetParam(), folder);
        // An empty database name means that this store cannot be reached here, so the test is
        // skipped rather than failed.
        if (stores.database.empty())
            GTEST_SKIP() << "needs the servers that server/scripts/with_services.sh starts";
        server = std::make_unique<TestServer>(stores);
    }

    // Members are destroyed in reverse order, so the server stops before the folder that may hold
    // its database goes away. Keep the server last.
    TempFolder folder;
    testing::TestStores stores;
    std::unique_ptr<TestServer> server;

    // Keeps the order of the rows, so comparing the result checks the ranking as well as who is
    // listed.
    std::vector<std::string> NamesOf(const json& table) {
        std::vector<std::string> names;
        for (const auto& row : table["top"]) names.push_back(row["name"]);
        return names;
    }
};

TEST_P(ScoreApiTest, LoginCreatesThePlayerOnceAndIssuesAFreshTokenEachTime) {
    auto first = server->Post("/login", R"({"appName":"linkyard","deviceId":"dev-1"})").Json();
    ASSERT_TRUE(first["accessToken"].is_string());
    // Checked for length alone, because the token differs from one login to the next.
    EXPECT_EQ(first["accessToken"].get<std::string>().size(), 64u);
    const json& record = first["leaderboard"];
    EXPECT_EQ(record["score"], 0);
    // The default name is built from the id the server assigned, so the expected value is derived
    // from the reply.
    EXPECT_EQ(record["displayName"], "Player " + record["userId"].get<std::string>());
    EXPECT_EQ(record["privateData"], "");
    EXPECT_EQ(record["publicData"], "");

    // The same device must lead to the same player, with a new token; another device must lead to
    // another player.
    auto again = server->Post("/login", R"({"appName":"linkyard","deviceId":"dev-1"})").Json();
    EXPECT_EQ(again["leaderboard"]["userId"], record["userId"]);
    EXPECT_NE(again["accessToken"], first["accessToken"]);
    auto other = server->Post("/login", R"({"appName":"linkyard","deviceId":"dev-2"})").Json();
    EXPECT_NE(other["leaderboard"]["userId"], record["userId"]);
}

TEST_P(ScoreApiTest, ChangedDataComesBackAtTheNextLoginAndInTheTable) {
    std::string token = server->LogIn("dev-1");
    // The profile is itself JSON but travels as a plain string, so its quotes have to survive
    // escaping in both directions.
    const std::string profile = R"({"avatarId":"cat","isVip":true,"country":"Norway"})";
    auto reply = server->Post(
        "/user",
        json{{"score", 120}, {"name", "Å\"s\\a\t"}, {"privateData", "p"}, {"publicData", profile}}.dump(),
        token);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.Json(), json({{"success", true}}));

    auto login = server->Post("/login", R"({"appName":"linkyard","deviceId":"dev-1"})").Json()["leaderboard"];
    EXPECT_EQ(login["score"], 120);
    // The name mixes a two-byte character, a quote, a backslash and a tab. Login replies go
    // through the JSON library and tables through AppendString, so the same name is checked again
    // in the table below.
    EXPECT_EQ(login["displayName"], "Å\"s\\a\t");
    EXPECT_EQ(login["privateData"], "p");
    EXPECT_EQ(login["publicData"], profile);

    auto table = server->Get("/top?type=all&appName=linkyard&mode=normal&limit=10", token).Json();
    EXPECT_EQ(table["currentUser"]["rank"], 1);
    EXPECT_EQ(table["currentUser"]["privateData"], "p");
    // Stops the test if the table is empty, since the next lines index its first row.
    ASSERT_EQ(table["top"].size(), 1u);
    EXPECT_EQ(table["top"][0]["name"], "Å\"s\\a\t");
    EXPECT_EQ(table["top"][0]["publicData"], profile);
}

TEST_P(ScoreApiTest, TablesRankByScoreAndAroundCentresOnThePlayer) {
    std::vector<std::string> tokens;
    for (int i = 0; i < 9; ++i) {
        tokens.push_back(server->LogIn("dev-" + std::to_string(i)));
        // Player i scores 100 * i, so p8 leads and player i has rank 9 - i.
        ASSERT_EQ(server
                      ->Post("/user", json{{"score", 100 * i}, {"name", "p" + std::to_string(i)}}.dump(),
                             tokens.back())
                      .status,
                  200);
    }
    // Asked for by p0, who is ninth and outside the three rows, so currentUser shows a player that
    // top does not.
    auto top = server->Get("/top?type=all&appName=linkyard&mode=normal&limit=3", tokens[0]).Json();
    EXPECT_EQ(NamesOf(top), (std::vector<std::string>{"p8", "p7", "p6"}));
    EXPECT_EQ(top["top"][0]["rank"], 1);
    EXPECT_EQ(top["currentUser"]["rank"], 9);
    EXPECT_FALSE(top["top"][0].contains("privateData"));  // other players' private data stays private

    // Around a player: centred, one more row below for an even count, and shifted to stay within
    // the table at either end.
    const struct {
        int player, limit;
        std::vector<std::string> names;
    } cases[] = {
        {4, 5, {"p6", "p5", "p4", "p3", "p2"}},
        {4, 4, {"p5", "p4", "p3", "p2"}},
        {0, 5, {"p4", "p3", "p2", "p1", "p0"}},
        {7, 4, {"p8", "p7", "p6", "p5"}},
    };
    // For player 4, rank 5, five rows cover ranks 3 to 7 and four rows cover ranks 4 to 7. Player
    // 0 is last, so its five rows shift up to ranks 5 to 9. Player 7, rank 2, has one row above
    // and two below without any shift.
    for (const auto& test : cases) {
        auto around =
            server
                ->Get("/top?type=all&appName=linkyard&mode=around&limit=" + std::to_string(test.limit),
                      tokens[test.player])
                .Json();
        EXPECT_EQ(NamesOf(around), test.names) << "p" << test.player << ", " << test.limit << " rows";
        EXPECT_EQ(around["currentUser"]["rank"], 9 - test.player);
    }
}

TEST_P(ScoreApiTest, TheFirstRowsFollowEveryChangeAndKeepPrivateDataToItsOwner) {
    const std::string top = "/top?type=all&appName=linkyard&mode=normal&limit=3";
    std::vector<std::string> tokens;
    for (int i = 0; i < 4; ++i) {
        tokens.push_back(server->LogIn("dev-" + std::to_string(i)));
        // The scores are 10, 20, 30 and 40, so p3 leads and p0 is the one left out of a table of
        // three.
        ASSERT_EQ(server
                      ->Post("/user", json{{"score", 10 * (i + 1)}, {"name", "p" + std::to_string(i)}}.dump(),
                             tokens.back())
                      .status,
                  200);
    }
    ASSERT_EQ(server->Post("/user", json{{"privateData", "mine"}}.dump(), tokens[3]).status, 200);
    // p0 is not among these rows, so the reply uses the text that is kept for sharing between
    // players.
    EXPECT_EQ(NamesOf(server->Get(top, tokens[0]).Json()), (std::vector<std::string>{"p3", "p2", "p1"}));

    // p3 is in the table and sees its own privateData. The request after it, by p0 for the same
    // rows, shows that this did not find its way into the shared text.
    auto own = server->Get(top, tokens[3]).Json();
    EXPECT_EQ(own["top"][0]["privateData"], "mine");
    auto other = server->Get(top, tokens[0]).Json();
    EXPECT_FALSE(other["top"][0].contains("privateData"));

    // 99 beats 40, so p0 moves from last to first and p1 drops out. p1 can then ask for the rows
    // as an outsider.
    ASSERT_EQ(server->Post("/user", json{{"score", 99}, {"name", "first"}}.dump(), tokens[0]).status, 200);
    EXPECT_EQ(NamesOf(server->Get(top, tokens[1]).Json()), (std::vector<std::string>{"first", "p3", "p2"}));
    // Changes neither score nor order, so a table refreshed only on rank changes would still show
    // the old publicData. p3 is now second, at index 1.
    ASSERT_EQ(server->Post("/user", json{{"publicData", "new face"}}.dump(), tokens[3]).status, 200);
    EXPECT_EQ(server->Get(top, tokens[1]).Json()["top"][1]["publicData"], "new face");
}

TEST_P(ScoreApiTest, TodayAndWeekKeepTheBestScoreOfTheirPeriod) {
    std::string token = server->LogIn("dev-1");
    // The higher score comes first on purpose: the all-time table must follow the current 300,
    // while today and week hold on to the 500.
    ASSERT_EQ(server->Post("/user", Score(500), token).status, 200);
    ASSERT_EQ(server->Post("/user", Score(300), token).status, 200);
    auto row = [&](const char* type) {
        return server->Get(std::string("/top?type=") + type + "&appName=linkyard&mode=normal&limit=5", token)
            .Json()["currentUser"];
    };
    EXPECT_EQ(row("all")["score"], 300);
    EXPECT_EQ(row("today")["score"], 500);
    EXPECT_EQ(row("week")["score"], 500);

    server->SetClock(TestServer::kThursdayNoon + 86400);  // Friday, same week
    // Rank 0 stands for having no score in the period, as yesterday's 500 no longer counts today.
    EXPECT_EQ(row("today")["rank"], 0);
    EXPECT_EQ(row("week")["score"], 500);
    // Four days after Thursday. The weekly table starts again, while the all-time table still
    // ranks the player.
    server->SetClock(TestServer::kThursdayNoon + 4 * 86400);  // Monday: a new week
    EXPECT_EQ(row("week")["rank"], 0);
    EXPECT_EQ(row("all")["rank"], 1);
}

TEST_P(ScoreApiTest, EverythingAnsweredSurvivesARestart) {
    std::string token = server->LogIn("dev-1");
    ASSERT_EQ(server->Post("/user", json{{"score", 42}, {"name", "Kim"}}.dump(), token).status, 200);
    std::string other = server->LogIn("dev-2");
    ASSERT_EQ(server->Post("/user", Score(50), other).status, 200);
    // Stops the first server before the second is built. Assigning a new one directly would
    // construct it while the old one still had the stores open.
    server.reset();
    server = std::make_unique<TestServer>(stores);

    auto table = server->Get("/top?type=today&appName=linkyard&mode=normal&limit=5", token);
    ASSERT_EQ(table.status, 200) << "the token outlives the restart";
    // 42 is below the other player's 50, so rank 2 shows that both scores came back, not just the
    // one asked for.
    EXPECT_EQ(table.Json()["currentUser"]["rank"], 2);
    EXPECT_EQ(table.Json()["currentUser"]["name"], "Kim");
    EXPECT_EQ(
        server->Post("/login", R"({"appName":"linkyard","deviceId":"dev-2"})").Json()["leaderboard"]["score"],
        50);
}

TEST_P(ScoreApiTest, SeededPlayersFillTheTablesAndSurviveARestart) {
    // The running server has to let go of the stores before the seeding below writes to them.
    server.reset();
    {
        // The seed command: the store alone, then shared tables are filled again at the next start.
        auto store = OpenStore(stores.database);
        SeedPlayers looks(3, {"fox", "owl"});
        ScoreService(*store, {"linkyard"}, [] {
            return TestServer::kThursdayNoon;
        }).Seed("linkyard", 500, looks);
        if (!stores.ranks.empty()) RedisRankTables(stores.ranks).Clear();
    }
    server = std::make_unique<TestServer>(stores);
    std::string token = server->LogIn("dev-1");
    // Expected to beat the seeded scores, which puts the test's own player in row 0.
    ASSERT_EQ(server->Post("/user", Score(1'000'000), token).status, 200);
    auto all = server->Get("/top?type=all&appName=linkyard&mode=normal&limit=100", token).Json();
    EXPECT_EQ(all["currentUser"]["rank"], 1);
    ASSERT_EQ(all["top"].size(), 100u);
    int withCountry = 0;
    // Starts at 1 because row 0 is the test's own player, whose publicData is still empty and
    // would not parse as JSON. Each remaining row is also compared with the one above it.
    for (size_t i = 1; i < all["top"].size(); ++i) {
        EXPECT_GE(all["top"][i - 1]["score"], all["top"][i]["score"]);
        // Seeded players look like players: a picture from the game's list, mostly a country.
        const auto profile = json::parse(all["top"][i]["publicData"].get<std::string>());
        EXPECT_TRUE(profile["avatarId"] == "fox" || profile["avatarId"] == "owl") << profile;
        if (!profile["country"].get<std::string>().empty()) ++withCountry;
    }
    // Counted over the 99 seeded rows. The bound leaves room for those without a country.
    EXPECT_GT(withCountry, 70);
    // The player is first, so the window cannot be centred and has to begin at rank 1.
    auto around = server->Get("/top?type=all&appName=linkyard&mode=around&limit=3", token).Json();
    EXPECT_EQ(around["top"][0]["rank"], 1);
    auto today = server->Get("/top?type=today&appName=linkyard&mode=normal&limit=100", token).Json();
    EXPECT_GT(today["top"].size(), 10u) << "some seeded players played today";
    if (stores.ranks.empty()) {  // a shared server holds no players in memory
        // The 500 seeded players plus the one that logged in. The line break in the search text
        // keeps 501 from matching the start of a longer number.
        EXPECT_NE(server->Get("/metrics").body.find("linkyard_players 501\n"), std::string::npos);
    }
}

TEST_P(ScoreApiTest, RefusalsAreClientErrorsWithAJsonReason) {
    std::string token = server->LogIn("dev-1");
    const std::string score = Score(10);
    // A correct signature for a request without a token, so the absent token is the one thing
    // wrong with that case.
    const std::map<std::string, std::string> signedWithoutToken{{"X-Sign", Md5Hex(score + Md5Hex(""))}};
    struct Case {
        const char* what;
        HttpReply reply;
        int status;
    };
    // The requests are sent while this array is being built, in the order listed, and the loop
    // below just examines the replies. The bad signature was made for score 11 while the body says
    // 10. The long name has 25 characters, one over the default limit, and the table limits 0 and
    // 101 lie just outside the range 1 to 100.
    const Case cases[] = {
        {"bad signature",
         testing::SendHttp(
             server->Port(), "POST", "/user", score,
             {{"Authorization", "Bearer " + token}, {"X-Sign", Md5Hex(Score(11) + Md5Hex(token))}}),
         401},
        {"no signature",
         testing::SendHttp(server->Port(), "POST", "/user", score, {{"Authorization", "Bearer " + token}}),
         401},
        {"no token", testing::SendHttp(server->Port(), "POST", "/user", score, signedWithoutToken), 401},
        {"unknown token", server->Post("/user", score, std::string(64, 'a')), 401},
        {"table without token", server->Get("/top?type=all&appName=linkyard&mode=normal&limit=5"), 401},
        {"unknown app", server->Post("/login", R"({"appName":"other","deviceId":"d"})"), 404},
        {"unknown app in table", server->Get("/top?type=all&appName=other&mode=normal&limit=5", token), 404},
        {"limit zero", server->Get("/top?type=all&appName=linkyard&mode=normal&limit=0", token), 400},
        {"limit too big", server->Get("/top?type=all&appName=linkyard&mode=normal&limit=101", token), 400},
        {"limit not a number", server->Get("/top?type=all&appName=linkyard&mode=normal&limit=5x", token),
         400},
        {"unknown type", server->Get("/top?type=year&appName=linkyard&mode=normal&limit=5", token), 400},
        {"unknown mode", server->Get("/top?type=all&appName=linkyard&mode=best&limit=5", token), 400},
        {"bad escape", server->Get("/top?type=%zz", token), 400},
        {"name too long", server->Post("/user", json{{"name", std::string(25, 'x')}}.dump(), token), 400},
        {"name empty", server->Post("/user", json{{"name", ""}}.dump(), token), 400},
        {"name not UTF-8", server->Post("/user", "{\"name\":\"a\xC3\"}", token), 400},
        {"negative score", server->Post("/user", Score(-1), token), 400},
        {"fractional score", server->Post("/user", R"({"score":1.5})", token), 400},
        {"unknown member", server->Post("/user", R"({"rank":1})", token), 400},
        {"not JSON", server->Post("/user", "score=1", token), 400},
        {"body too large",
         server->Post("/user", json{{"privateData", std::string(20000, 'x')}}.dump(), token), 413},
        {"unknown path", server->Get("/admin"), 404},
        {"wrong method", server->Get("/login"), 405},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reply.status, c.status) << c.what << ": " << c.reply.body;
        // A refusal must also carry a JSON reason, which a bare status from the HTTP layer would
        // not provide.
        EXPECT_TRUE(c.reply.Json().contains("error")) << c.what << ": " << c.reply.body;
    }
    // Several refused posts tried to change this player, so a name that still begins with the
    // default prefix shows that none of them set it.
    auto table = server->Get("/top?type=all&appName=linkyard&mode=normal&limit=5", token).Json();
    EXPECT_EQ(table["currentUser"]["name"].get<std::string>().rfind("Player ", 0), 0u)
        << "nothing was changed";
}

TEST_P(ScoreApiTest, OperatorEndpointsAndTheCountryOfALoopbackCaller) {
    EXPECT_EQ(server->Get("/health").Json(), json({{"status", "ok"}}));
    // The request comes over loopback, for which the lookup has no country; the reply is still a
    // success, with an empty string.
    EXPECT_EQ(server->Get("/json").Json(), json({{"country", ""}}));
    server->LogIn("dev-1");
    auto metrics = server->Get("/metrics");
    EXPECT_EQ(metrics.status, 200);
    // The line break makes this an exact count, since "1" alone would also match 10 or 12.
    EXPECT_NE(metrics.body.find("linkyard_logins_total 1\n"), std::string::npos) << metrics.body;
    if (stores.ranks.empty()) {
        EXPECT_NE(metrics.body.find("linkyard_players 1\n"), std::string::npos) << metrics.body;
    }
}

// Two processes on one PostgreSQL and one Redis see each other's players, tokens and scores.
TEST(SharedServersTest, TwoServersShareTablesTokensAndPlayers_PostgreSQLRedis) {
    TempFolder folder;
    auto stores = testing::TestStoresFor("PostgreSQLRedis", folder);
    if (stores.database.empty())
        GTEST_SKIP() << "needs the servers that server/scripts/with_services.sh starts";
    TestServer first(stores), second(stores);
    // The players are created on different servers, so the ids compared below would clash if each
    // server numbered its own.
    const std::string a = first.LogIn("dev-a"), b = second.LogIn("dev-b");
    auto idA =
        first.Post("/login", R"({"appName":"linkyard","deviceId":"dev-a"})").Json()["leaderboard"]["userId"];
    auto idB =
        second.Post("/login", R"({"appName":"linkyard","deviceId":"dev-b"})").Json()["leaderboard"]["userId"];
    EXPECT_NE(idA, idB) << "ids come from the shared store";
    ASSERT_EQ(first.Post("/user", json{{"score", 70}, {"name", "Ann"}}.dump(), a).status, 200);
    ASSERT_EQ(second.Post("/user", json{{"score", 90}, {"name", "Bo"}}.dump(), b).status, 200);
    // Each token works on the other server too.
    auto fromSecond = second.Get("/top?type=today&appName=linkyard&mode=normal&limit=5", a).Json();
    ASSERT_EQ(fromSecond["top"].size(), 2u);
    EXPECT_EQ(fromSecond["top"][0]["name"], "Bo");
    EXPECT_EQ(fromSecond["top"][1]["name"], "Ann");
    EXPECT_EQ(fromSecond["currentUser"]["rank"], 2);
    // The rename goes through the second server with the token from the first, and is then read
    // back on the first. A server that kept its own copy of names would still show "Ann" there.
    ASSERT_EQ(second.Post("/user", json{{"name", "Annie"}}.dump(), a).status, 200);
    auto fromFirst = first.Get("/top?type=all&appName=linkyard&mode=around&limit=1", b).Json();
    EXPECT_EQ(fromFirst["currentUser"]["rank"], 1);
    EXPECT_EQ(first.Get("/top?type=all&appName=linkyard&mode=normal&limit=5", b).Json()["top"][1]["name"],
              "Annie");
}

// The parameter doubles as the suffix of the test's name, so it has to be made of letters, digits
// or underscores and differ between entries.
INSTANTIATE_TEST_SUITE_P(Stores, ScoreApiTest, ::testing::Values("SQLite", "PostgreSQL", "PostgreSQLRedis"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(ScoreApiRateTest, TooManyRequestsFromOneAddressOrForOnePlayerAreRefused) {
    TempFolder folder;
    ApiLimits limits;
    // At 0.001 per second one request takes 1000 s to come back, so the bursts act as fixed
    // budgets of 30 for the address and 5 for the player.
    limits.addressPerSecond = 0.001, limits.addressBurst = 30;  // no refill within the test
    limits.playerPerSecond = 0.001, limits.playerBurst = 5;
    TestServer server(testing::TestStoresFor("SQLite", folder), TestServer::kThursdayNoon, limits);
    const std::string token = server.LogIn("dev-1");
    std::vector<int> statuses;
    for (int i = 0; i < 7; ++i) statuses.push_back(server.Post("/user", Score(i), token).status);
    // The login does not draw on the player's budget, so five posts pass and the last two are
    // refused.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 200, 200, 429, 429}));
    // Other players still get through until the address itself runs dry.
    int accepted = 0;
    HttpReply last;
    for (int i = 0; i < 30; ++i) {
        last = server.Get("/health");
        accepted += last.status == 200;
    }
    // One login and seven posts have used 8 of the address's 30. The two refused posts count as
    // well, because the address is charged before the player is looked at, so 22 of the health
    // requests pass.
    EXPECT_EQ(accepted, 30 - 8);
    EXPECT_EQ(last.status, 429);
    EXPECT_TRUE(last.Json().contains("error"));
}

}  // namespace
}  // namespace linkyard::scores
