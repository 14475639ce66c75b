// The rate prompt's moments on stand-ins of the level generator and the pet kinds, and the rate and
// share links reaching the headless URL opener and share sheet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_analytics/analytic_controller.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "platform/device.h"
#include "platform/headless/fake_analytics.h"
#include "platform/headless/fake_share_sheet.h"
#include "rewards/rate_share/popup_rate.h"
#include "rewards/rate_share/share_config.h"
#include "rewards/rate_share/show_rate_popup_if_need.h"
#include "rewards/rate_share/store_link.h"

namespace ly {
namespace {

// What both configs must build from the test's store page and the package id the device reports by
// default.
constexpr const char* kLink =
    "https://store.example/store/apps/details?id=com.linkyard.game&referrer=utm_source=in_app_share";

// The level generator as the prompt sees it: its next-level event, once it exists.
struct FakeGenerator : INextLevelSource {
    Event<> nextLevel;
    // While false the prompt's routine keeps waiting, as NextLevelEvent returns null.
    bool exists = false;
    Event<>* NextLevelEvent() override { return exists ? &nextLevel : nullptr; }
};

// One event stands in for all pet kinds. Raising it does not touch the count, so a test sets owned
// first and then raises changed.
struct FakePetKinds : IPetKindsView {
    Event<> changed;
    int owned = 0;
    std::vector<Event<>*> AliveDataChangedEvents() override { return {&changed}; }
    int OwnedPetCount() override { return owned; }
};

// Popup and prompt are rebuilt by StartRun, while the saved level, the store and the popup event
// belong to the whole test. Calling EndRun and then StartRun therefore plays a second run on the
// same saved data.
class RatePromptTest : public ::testing::Test {
protected:
    RatePromptTest() { StartRun(); }

    // A run of the game: a fresh popup and prompt; the store carries over.
    void StartRun() {
        canvas = fixture.host.ActiveScene().CreateRoot("PopupCanvas");
        // Kept inactive during wiring: the prompt subscribes to the pets in OnEnable, and would
        // find petDataStore still null if it were enabled earlier.
        canvas->SetActive(false);
        canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
        popup = canvas->CreateChild("PopupRate")->AddComponent<PopupRate>();
        popup->dataStore.objTarget = &fixture.store;

        auto* prompt = canvas->AddComponent<ShowRatePopupIfNeed>();
        prompt->startLevelIndex = 5;
        prompt->stepLevel = 10;
        prompt->levelIndex = &level;
        prompt->popupEvent = &popupEvent;
        prompt->popupRate = &rateTemplate;
        prompt->levelGeneratorInstance = &generator;
        prompt->petDataStore = &pets;
        canvas->SetActive(true);
        // Lets the prompt's routine begin its wait with no generator there; the step after exists
        // turns true lets it subscribe.
        fixture.host.Step();
        generator.exists = true;  // the generator comes after the prompt
        fixture.host.Step();
    }
    void EndRun() {
        // The old prompt is gone before StartRun adds another, so a raised event reaches one
        // prompt, not two.
        DestroyImmediate(canvas);
        generator.exists = false;
    }
    // The generator's next-level event at a given saved index.
    void ReachLevel(int index) {
        // Set before the raise, because OnNextLevel reads the saved index inside the callback.
        level.SetValue(index);
        generator.nextLevel.Raise();
        fixture.host.Step();
    }

    FakePetKinds pets;
    FakeGenerator generator;
    // Declared before level, which is made from it, and after the pets and generator, so its scene
    // is destroyed before the objects the prompt points at.
    SavedSceneFixture fixture;
    SavedDataIntObject& level = fixture.MakeSaved<SavedDataIntObject>("LevelIndex", 0);
    PopupEvent& popupEvent = AssetRegistry::Create<PopupEvent>("PopupEvent");
    // Showing this template opens the PopupRate child already on the canvas, which is the one the
    // tests watch.
    Template& rateTemplate = AssetRegistry::Create<Template>("PopupRate");
    GameObject* canvas = nullptr;
    PopupRate* popup = nullptr;
};

// With start 5 and step 10 the prompt is due at 5, 15 and 25. Index 4 is below the start, while 6
// and 14 leave remainders of 1 and 9.
TEST_F(RatePromptTest, AsksAtTheStartLevelAndEveryStepAfterOnceARun) {
    for (int index : {4, 6, 14}) {
        ReachLevel(index);
        EXPECT_FALSE(popup->Showing()) << "level index " << index;
    }
    ReachLevel(5);
    EXPECT_TRUE(popup->Showing());
    popup->Close();
    // Level 15 is due by the step rule, so only the popup's own once-a-run flag holds it back.
    ReachLevel(15);
    EXPECT_FALSE(popup->Showing()) << "once a run";

    EndRun();
    StartRun();
    ReachLevel(25);
    EXPECT_TRUE(popup->Showing()) << "closed without rating: asked again in the next run";
}

// Tries both triggers in the second run, a due level and a pet change with enough pets, to show
// that the saved flag stops each.
TEST_F(RatePromptTest, NeverAgainOnceThePlayerChoseToRateAlsoInLaterRuns) {
    ReachLevel(5);
    popup->ClickRate();
    EXPECT_FALSE(popup->Showing());
    // The key is spelled out instead of taken from kRatedKey, so renaming the saved key fails
    // here.
    EXPECT_TRUE(fixture.store.GetData<bool>("Rated", false));
    EndRun();
    StartRun();
    ReachLevel(15);
    pets.owned = 3;
    level.SetValue(12);
    pets.changed.Raise();
    // Longer than the 3 s delay, so a hidden popup means it was refused and not that it is still
    // to come.
    fixture.host.StepSeconds(4);
    EXPECT_FALSE(popup->Showing());
}

// Each refused case misses a single condition: two pets at index 9, then one pet at index 10.
TEST_F(RatePromptTest, APetChangeAsksThreeSecondsLaterFromLevelIndexTenWithTwoPets) {
    pets.owned = 2;
    level.SetValue(9);
    pets.changed.Raise();
    fixture.host.StepSeconds(4);
    EXPECT_FALSE(popup->Showing()) << "level index 9";

    level.SetValue(10);
    pets.owned = 1;
    pets.changed.Raise();
    fixture.host.StepSeconds(4);
    EXPECT_FALSE(popup->Showing()) << "one pet";

    pets.owned = 2;
    pets.changed.Raise();
    // Half a second short of the delay; the next step takes the total to 3.5 s.
    fixture.host.StepSeconds(2.5);
    EXPECT_FALSE(popup->Showing());
    fixture.host.StepSeconds(1);
    EXPECT_TRUE(popup->Showing());
}

class LinksTest : public ::testing::Test {
protected:
    LinksTest() {
        analytics.sdk = &sdk;
        analytics.developmentBuild = false;
        analytics.Setup();
        rate.storePage = "https://store.example";
        share.storePage = "https://store.example";
        share.subject = "Come play with me!";
        share.shareSheet = &sheet;
    }
    // Device facts are shared by the whole process, so a package id set in one test would
    // otherwise reach the next.
    ~LinksTest() override { Device::ResetFacts(); }

    SavedSceneFixture fixture;
    FakeAnalytics sdk;
    // Nothing hands this to the configs; they look it up through AnalyticController::Instance().
    AnalyticController& analytics = AssetRegistry::Create<AnalyticController>("AnalyticController");
    RateConfig& rate = AssetRegistry::Create<RateConfig>("RateConfig");
    ShareConfig& share = AssetRegistry::Create<ShareConfig>("ShareConfig");
    FakeShareSheet sheet;
    LogCapture log;
};

TEST_F(LinksTest, BothLinksAreTheStorePageOfThePackageWithTheAttributionQuery) {
    EXPECT_EQ(rate.GetLink(), kLink);
    EXPECT_EQ(share.GetLink(), kLink);
    DeviceFacts facts;
    facts.packageIdentifier = "org.other.build";
    // GetLink reads the facts on each call, so the same config returns the new package id at once.
    Device::SetFacts(facts);
    EXPECT_EQ(rate.GetLink(),
              "https://store.example/store/apps/details?id=org.other.build&referrer=utm_source=in_app_share");
}

TEST_F(LinksTest, TheRateLinkOpensAndCountsAndAFailureToOpenIsRaisedInstead) {
    int opened = 0, failed = 0;
    rate.onOpenRateLink.Bind([&] { ++opened; });
    rate.onOpenRateLinkFailed.Bind([&] { ++failed; });
    rate.OpenRateLink();
    EXPECT_EQ(fixture.host.OpenedUrls(), std::vector<std::string>{kLink});
    EXPECT_EQ(opened, 1);
    // From here the host refuses links, so OpenRateLink returns before it logs or raises success.
    fixture.host.SetUrlOpens(false);
    rate.OpenRateLink();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(failed, 1);
    std::vector<std::string> sent = sdk.SentNames();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "open_rate_link"), 1);
}

TEST_F(LinksTest, ShareHandsTheSubjectAndLinkToTheSheetAndOnlyADoneShareCounts) {
    int shared = 0;
    share.onShared.Bind([&] { ++shared; });
    share.Share();
    ASSERT_EQ(sheet.Requests().size(), 1u);
    EXPECT_EQ(sheet.Requests()[0].subject, "Come play with me!");
    EXPECT_EQ(sheet.Requests()[0].text, kLink);
    // Checked without a host step: the fake sheet answers before Share returns.
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(log.ContainsText("Share result: Shared, selected app: fake-target"));

    // An unfinished share still writes its result to the log but adds neither a raise nor an
    // analytics event.
    sheet.answer = ShareResultCode::NotShared;
    share.Share();
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(log.ContainsText("Share result: NotShared, selected app: "));
    std::vector<std::string> sent = sdk.SentNames();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "share"), 1);
}

}  // namespace
}  // namespace ly
