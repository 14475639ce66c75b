/*
 * Two components listen to advert events between enable and disable and pass them to the log
 * functions, one of them keeping a saved count.
 */
#include "ads_analytics/analytics_ads.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"

namespace ly {

void AnalyticsAds::OnEnable() {
    if (adsManager) _openSubscription = adsManager->OnRewardOpen().Listen([this] { RewardOpened(); });
}

void AnalyticsAds::OnDisable() { _openSubscription.Reset(); }

void AnalyticsAds::RewardOpened() {
    IDataStorage* store = dataStore.Value();
    // Without a store neither event is sent, not even the plain one.
    if (!store) return;
    // The returned count includes this opening: a saved 9 gives 10.
    int count = store->CountUp(kRewardOpenedCountKey);
    LogRewardOpened(AnalyticController::Instance());
    LogRewardOpened(AnalyticController::Instance(), count);
}

void AnalyticsAdClick::OnEnable() {
    if (adsManager)
        _clickSubscription =
            adsManager->OnAdsClicked().Listen([] { LogClickedToAd(AnalyticController::Instance()); });
}

void AnalyticsAdClick::OnDisable() { _clickSubscription.Reset(); }

}  // namespace ly
