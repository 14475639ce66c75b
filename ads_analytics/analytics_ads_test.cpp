/*
 * Runs both advert analytics components against a fake advert SDK and checks the event names that
 * reach a fake analytics SDK. The fixture wires one scene object to one adverts manager, so an
 * advert event travels from the fake through the manager and a component to the controller.
 */
#include "ads_analytics/analytics_ads.h"

#include <gtest/gtest.h>

#include "ads_analytics/analytic_controller.h"
#include "foundation/saved/fake_data_storage.h"
#include "platform/engine.h"
#include "platform/headless/fake_analytics.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

using Names = std::vector<std::string>;

struct AnalyticsAdsTest : ::testing::Test {
    // Assets outlive the scene, as they do in the game.
    FakeMobileAds ads;
    AdsManager manager;
    FakeAnalytics analyticsSdk;
    AnalyticController analytics;
    FakeDataStorage store;
    // Declared last so it is destroyed first, while the manager and store its components point to
    // still exist.
    HeadlessHost host;

    AnalyticsAdsTest() {
        manager.sdk = &ads;
        analytics.sdk = &analyticsSdk;
        analytics.developmentBuild = false;
        analytics.Setup();
        auto object = GameObject::Create("analytics");
        auto* rewards = object->AddComponent<AnalyticsAds>();
        rewards->adsManager = &manager;
        rewards->dataStore.objTarget = &store;
        object->AddComponent<AnalyticsAdClick>()->adsManager = &manager;
        // The fields are set before the object joins the scene, because OnEnable subscribes only
        // if it finds a manager.
        host.ActiveScene().AddRoot(std::move(object));
        manager.Init();
        host.StepSeconds(3.5);
    }
    Names Sent() {
        Names names = analyticsSdk.SentNames();
        // Needs at least one sent name, as erasing from an empty vector is undefined.
        names.erase(names.begin());  // app open
        return names;
    }
};

TEST_F(AnalyticsAdsTest, OpeningsAreCountedAndOnlyTheFirstTenAreNumbered) {
    // Starting at 9, the first opening is number 10 and gets both events; the second is number 11
    // and gets the plain one alone.
    store.SetData("RewardOpenedCount", 9);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(manager.RewardVideoReady());
        manager.ShowReward({});
        host.StepSeconds(2);
    }
    EXPECT_EQ(Sent(), (Names{"user_opened_reward", "user_opened_reward_10", "user_opened_reward"}));
    EXPECT_EQ(store.GetData<int>("RewardOpenedCount", 0), 11);
}

TEST_F(AnalyticsAdsTest, AdvertTapsAndPaidImpressionsAreLogged) {
    ads.Open(FakeMobileAds::Kind::Banner);
    ads.Paid(FakeMobileAds::Kind::Rewarded);
    host.Step();
    EXPECT_EQ(Sent(), (Names{"user_clicked_to_ad", "user_clicked_to_ad"}));
}

}  // namespace
}  // namespace ly
