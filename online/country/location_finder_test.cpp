/*
 * Checks the country lookup through a scene whose listener plays the server. Each case steps the
 * scene until an answer arrives, then compares the answers, the log and the recorded request. The
 * cancel test shows the opposite: no answer at all.
 */
#include "online/country/location_finder.h"

#include <gtest/gtest.h>

#include <atomic>

#include "online/sync/online_scene_fixture.h"

namespace ly {
namespace {

using testing::OnlineSceneFixture;

TEST(LocationFinder, AnswersOnceWithTheLookupsCountryOrTheDeviceRegion) {
    struct Case {
        const char* name;
        ListenerReply reply;
        const char* country;
        bool logged;
    };
    // The last column tells the two kinds of fallback apart. A valid object with no country or an
    // empty one gives the region without a log line, while an error status, garbage, a cut
    // connection or a time-out also logs.
    const Case cases[] = {
        {"country", {.body = R"({"country":"Norway","ip":"203.0.113.9"})"}, "Norway", false},
        {"no country member", {.body = R"({"ip":"127.0.0.1"})"}, "Viet Nam", false},
        {"empty country", {.body = R"({"country":""})"}, "Viet Nam", false},
        {"server failure", {.status = 500, .body = "boom"}, "Viet Nam", true},
        {"garbage", {.body = "<html>"}, "Viet Nam", true},
        {"closed mid-reply", {.body = R"({"country":"Norway"})", .closeMidReply = true}, "Viet Nam", true},
        {"slower than the time-out",
         {.body = R"({"country":"Norway"})", .delaySeconds = 1.5},
         "Viet Nam",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineSceneFixture scene([&](const RecordedRequest&) { return c.reply; });
        // Shorter than the 1.5 second delay of the slowest case, so that one times out.
        scene.finder.timeOut = 1;
        std::vector<std::string> answers;
        scene.finder.GetCountry([&](const std::string& country) { answers.push_back(country); });
        ASSERT_TRUE(scene.StepUntil([&] { return !answers.empty(); }));
        // Keeps stepping after the first answer, so a second call would show up in the vector.
        scene.StepUntil([] { return false; }, 0.1);
        EXPECT_EQ(answers, std::vector<std::string>{c.country});
        EXPECT_EQ(scene.log.ContainsText("Error When Get: " + scene.finder.urlGet + "\nError:"), c.logged);
        auto requests = scene.server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_FALSE(requests[0].HasHeader("Authorization"));
    }
}

TEST(LocationFinder, ACancelledLookupNeverAnswers) {
    OnlineSceneFixture scene([](const RecordedRequest&) {
        return ListenerReply{.body = R"({"country":"Norway"})", .delaySeconds = 0.2};
    });
    int answers = 0;
    WebRequestId id = scene.finder.GetCountry([&](const std::string&) { ++answers; });
    scene.host.Step();
    scene.finder.Cancel(id);
    // Runs past the 0.2 second reply delay, so silence here means the cancel held and not that the
    // reply was still on its way.
    scene.StepUntil([] { return false; }, 0.5);
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace ly
