#pragma once
// Advert events turned into analytics: AnalyticsAds counts rewarded openings (saved, so the
// numbered events run 1 to 10 once per install); AnalyticsAdClick logs advert taps and paid
// impressions.

#include "ads_analytics/ads_manager.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ly {

class AnalyticsAds : public Component {
public:
    static constexpr const char* kRewardOpenedCountKey = "RewardOpenedCount";

    IAdsManager* adsManager = nullptr;
    InterfaceObject<IDataStorage> dataStore;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RewardOpened();
    Subscription _openSubscription;
};

class AnalyticsAdClick : public Component {
public:
    AdsManager* adsManager = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _clickSubscription;
};

}  // namespace ly
