#include "ads_analytics/analytics_ads.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"

namespace ly {

void AnalyticsAds::OnEnable() {
    if (adsManager) adsManager->OnRewardOpen().Resubscribe(_openToken, [this] { RewardOpened(); });
}

void AnalyticsAds::OnDisable() {
    if (adsManager) adsManager->OnRewardOpen().Unsubscribe(_openToken);
}

void AnalyticsAds::RewardOpened() {
    IDataStorage* store = dataStore.Value();
    if (!store) return;
    int count = store->CountUp(kRewardOpenedCountKey);
    LogRewardOpened(AnalyticController::Instance());
    LogRewardOpened(AnalyticController::Instance(), count);
}

void AnalyticsAdClick::OnEnable() {
    if (adsManager)
        adsManager->OnAdsClicked().Resubscribe(_clickToken, [] { LogClickedToAd(AnalyticController::Instance()); });
}

void AnalyticsAdClick::OnDisable() {
    if (adsManager) adsManager->OnAdsClicked().Unsubscribe(_clickToken);
}

}  // namespace ly
