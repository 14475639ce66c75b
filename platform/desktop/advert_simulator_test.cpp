/*
 * Drives the advert simulator through load, show, countdown, skip and close, and checks the order
 * of the events it reports. Two clocks are at work: the countdown advances with the frames the
 * headless host steps, while handlers are called in real time from the simulator's own thread.
 * Tests therefore step the host first and then wait on a Journal, which gathers the events under a
 * lock. The last test covers reading the settings file.
 */
#include "platform/desktop/advert_simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/desktop/software_frame.h"
#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// What the simulator delivered, in order, and whether any of it came on the main thread.
class Journal {
public:
    // The handlers capture this journal by pointer, so it must outlive whatever may still call
    // them.
    std::function<void()> Note(std::string what) {
        return [this, what] { Add(what); };
    }
    AdHandlers Handlers() {
        AdHandlers h;
        h.onLoaded = Note("loaded");
        h.onFailedToLoad = [this](const AdError& e) { Add("failedToLoad " + std::to_string(e.code)); };
        h.onOpening = Note("opening");
        h.onClosed = Note("closed");
        h.onFailedToShow = [this](const AdError&) { Add("failedToShow"); };
        h.onUserEarnedReward = [this](const AdReward&) { Add("earned"); };
        h.onPaidEvent = [this](const AdValue&) { Add("paid"); };
        return h;
    }
    // Waits, in real time, for the simulator's thread to deliver `count` events in all.
    std::vector<std::string> WaitFor(std::size_t count) {
        // Gives up after 400 waits of 5 ms, about 2 s, and returns what has arrived, so a missing
        // event shows up as a failed comparison instead of a hang. The count covers the journal's
        // whole life, not just the events since the last wait.
        for (int i = 0; i < 400 && Calls().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Calls();
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(_mutex);
        return _calls;
    }
    bool AnyOnMainThread() {
        std::lock_guard lock(_mutex);
        return _onMain;
    }

private:
    void Add(const std::string& what) {
        std::lock_guard lock(_mutex);
        _calls.push_back(what);
        // Sticky: one delivery on the main thread keeps this true for the rest of the test.
        _onMain |= MainThread::IsMainThread();
    }
    std::mutex _mutex;
    std::vector<std::string> _calls;
    bool _onMain = false;
};

// Short times keep the tests fast, and the default rates of 1 and 0 make each load succeed, so a
// test sees chance only if it asks for it.
AdvertSimulatorSettings Quick(float fill = 1, float failure = 0) {
    AdvertSimulatorSettings s;
    s.loadDelaySeconds = 0.01f;
    s.fillRate = fill;
    s.failureRate = failure;
    s.countdownSeconds = 2;
    return s;
}

struct AdvertSimulatorTest : ::testing::Test {
    // Loads a rewarded advert and shows it in the overlay.
    AdvertOverlay& ShowRewarded() {
        // Expects a fresh journal, since the wait for one event must mean this advert's "loaded".
        // Showing before that event would be showing an advert that is not ready.
        advert = simulator.CreateRewarded("reward-unit", journal.Handlers());
        advert->LoadAd({});
        journal.WaitFor(1);
        advert->Show();
        return AdvertOverlay::Instance({});
    }
    void Press(const Button& button) {
        // Goes through a tap at the button's centre rather than calling onClick, so layout and hit
        // testing are exercised too.
        host.Tap(button.GetComponent<RectTransform>()->ScreenRect().Center());
    }

    // Members are destroyed in reverse order: the advert reference and the simulator go before the
    // journal their handlers point to, and the host goes last.
    HeadlessHost host;
    Journal journal;
    AdvertSimulator simulator{Quick()};
    std::shared_ptr<IFullScreenAd> advert;
};

TEST_F(AdvertSimulatorTest, LoadsEndAfterTheDelayOnTheSimulatorsThreadByTheRates) {
    struct Case {
        float fill, failure;
        std::string expected;
    };
    // Rates of 0 and 1 fix each outcome. The last case sets both to 1 and expects code 2, the
    // network error, which shows that failure is decided ahead of fill.
    for (Case c : {Case{1, 0, "loaded"}, Case{0, 0, "failedToLoad 3"}, Case{1, 1, "failedToLoad 2"}}) {
        SCOPED_TRACE(c.expected);
        Journal seen;
        AdvertSimulator sdk(Quick(c.fill, c.failure), 5);
        auto ad = sdk.CreateInterstitial("unit", seen.Handlers());
        ad->LoadAd({});
        EXPECT_FALSE(ad->IsLoaded()) << "a load takes its time";
        EXPECT_EQ(seen.WaitFor(1), std::vector<std::string>{c.expected});
        EXPECT_EQ(ad->IsLoaded(), c.expected == "loaded");
        EXPECT_FALSE(seen.AnyOnMainThread());
    }
}

TEST_F(AdvertSimulatorTest, AWatchedRewardedAdvertCountsDownEarnsThenCloses) {
    AdvertOverlay& overlay = ShowRewarded();
    EXPECT_TRUE(overlay.Showing());
    EXPECT_FALSE(advert->IsLoaded()) << "an advert shows once";
    // "paid" follows the opening at once, without waiting for the countdown or the reward.
    EXPECT_EQ(journal.WaitFor(3), (std::vector<std::string>{"loaded", "opening", "paid"}));
    host.Step();
    EXPECT_EQ(overlay.CountdownLabel().Text(), "Reward in 2 s");
    EXPECT_FALSE(overlay.CloseButton().Owner().ActiveSelf()) << "no way out but the skip before the end";

    // Just past the 2 s countdown, so the reward is due but nothing has closed the advert yet.
    host.StepSeconds(2.05);
    EXPECT_EQ(journal.WaitFor(4).back(), "earned");
    EXPECT_TRUE(overlay.CloseButton().Owner().ActiveSelf());
    EXPECT_FALSE(overlay.SkipButton().Owner().ActiveSelf());
    Press(overlay.CloseButton());
    EXPECT_FALSE(overlay.Showing());
    EXPECT_EQ(journal.WaitFor(5),
              (std::vector<std::string>{"loaded", "opening", "paid", "earned", "closed"}));
    EXPECT_FALSE(journal.AnyOnMainThread());

    // The earlier Show used the advert up, so this one must report a failure, as the sixth event,
    // instead of opening the overlay again.
    advert->Show();
    EXPECT_EQ(journal.WaitFor(6).back(), "failedToShow") << "shown already";
}

TEST_F(AdvertSimulatorTest, SkippingForfeitsTheRewardAndTheGameBelowGetsNoPress) {
    GameObject* game = host.ActiveScene().CreateRoot("GameCanvas");
    game->AddComponent<Canvas>();
    GameObject* under = game->CreateChild("Button");
    // Stretched over its canvas, so the game's button lies under the point tapped below.
    under->AddComponent<RectTransform>()->Stretch();
    under->AddComponent<Image>();
    int gamePresses = 0;
    under->AddComponent<Button>()->onClick.Bind([&] { ++gamePresses; });

    AdvertOverlay& overlay = ShowRewarded();
    host.StepSeconds(1.1);
    // 2 s less 1.1 s leaves 0.9 s, which must still read as 1 and not be cut down to 0.
    EXPECT_EQ(overlay.CountdownLabel().Text(), "Reward in 1 s");
    host.Tap({360, 200});
    EXPECT_TRUE(overlay.Showing());
    Press(overlay.SkipButton());
    EXPECT_FALSE(overlay.Showing());
    // Carries the time to 3.1 s, beyond the 2 s countdown, so a countdown that went on after the
    // skip would add an "earned" to the list.
    host.StepSeconds(2);
    EXPECT_EQ(journal.WaitFor(4), (std::vector<std::string>{"loaded", "opening", "paid", "closed"}));
    EXPECT_EQ(gamePresses, 0) << "the advert covers the window";
    // The same point as before now reaches the game's button, which proves that the earlier tap
    // was stopped by the advert and did not simply miss.
    host.Tap({360, 200});
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(AdvertSimulatorTest, OneAdvertAtATimeAndBannersReportTheirHeightOnceLoaded) {
    ShowRewarded();
    auto second = simulator.CreateRewarded("reward-unit", journal.Handlers());
    second->LoadAd({});
    // Both adverts share the journal: three events from the first, then the second's "loaded" as
    // the fourth and its refused Show as the fifth.
    journal.WaitFor(4);
    second->Show();
    EXPECT_EQ(journal.WaitFor(5).back(), "failedToShow") << "the window holds one advert";

    Journal seen;
    auto banner = simulator.CreateBanner("banner-unit", AdSize::AnchoredAdaptive(720), AdPosition::Bottom,
                                         seen.Handlers());
    EXPECT_EQ(banner->GetHeightInPixels(), 0);
    banner->LoadAd({});
    seen.WaitFor(1);
    EXPECT_EQ(banner->GetHeightInPixels(), 113);
    // Scaling 113 by 200/720 would give about 31, so 50 shows that narrow banners do not shrink in
    // proportion.
    EXPECT_EQ(AdvertSimulator::AdaptiveBannerHeight(200), 50);
}

TEST_F(AdvertSimulatorTest, TheWindowsRendererDrawsTheAdvertOverTheGame) {
    SoftwareFrame frame(Screen::Width(), Screen::Height());
    GameObject* game = host.ActiveScene().CreateRoot("GameCanvas");
    game->AddComponent<Canvas>();
    game->CreateChild("Backdrop")->AddComponent<Image>()->color = {1, 0, 0, 1};
    ShowRewarded();
    // The step lets the overlay and the game's canvas update before the frame is drawn from them.
    host.Step();
    frame.Render();
    // Setting the variable to a path keeps the picture for a look by eye; the checks do not depend
    // on it.
    if (const char* path = std::getenv("LINKYARD_ADVERT_SHOT")) frame.SavePng(path);
    SDL_Color corner = frame.Pixel(5, Screen::Height() - 5);
    EXPECT_LT(corner.r, 40) << "the game's red is covered";
    SDL_Color middle = frame.Pixel(Screen::Width() / 2, Screen::Height() / 2);
    EXPECT_EQ(middle.b, 0xd6) << "the advert's picture is in the middle";
}

TEST(AdvertSimulatorSettingsTest, TheShippedSettingsAreReadAndBadFilesKeepTheDefaults) {
    // A relative path, so the test must run from the folder that holds content.
    AdvertSimulatorSettings shipped = LoadAdvertSimulatorSettings("content/ads.json");
    EXPECT_GT(shipped.fillRate, shipped.failureRate);
    EXPECT_GT(shipped.countdownSeconds, 0);

    HeadlessHost host;
    std::string bad = host.DataDir() + "/ads.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load. The delay of 3 is valid but must be given up along with the bad fill rate.
    std::ofstream(bad) << R"({"fillRate": "most", "loadDelaySeconds": 3})";
    LogCapture log;
    AdvertSimulatorSettings fallback = LoadAdvertSimulatorSettings(bad);
    EXPECT_EQ(fallback.fillRate, AdvertSimulatorSettings{}.fillRate);
    EXPECT_EQ(fallback.loadDelaySeconds, AdvertSimulatorSettings{}.loadDelaySeconds);
    std::ofstream(bad) << R"({"fillRate": 7, "failureRate": -1})";
    AdvertSimulatorSettings clamped = LoadAdvertSimulatorSettings(bad);
    EXPECT_EQ(clamped.fillRate, 1);
    EXPECT_EQ(clamped.failureRate, 0);
    EXPECT_EQ(LoadAdvertSimulatorSettings(host.DataDir() + "/none.json").countdownSeconds,
              AdvertSimulatorSettings{}.countdownSeconds);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Advert simulator settings unreadable, using defaults: " +
                                                    host.DataDir() + "/none.json"));
}

}  // namespace
}  // namespace ly
