/*
 * Listens to the hearts total while enabled and raises an action for each configured step that a
 * change reaches.
 */
#include "ads_analytics/analytics_heart.h"

namespace ly {

void AnalyticsHeart::OnEnable() {
    if (heartStore) _heartSubscription = heartStore->OnMoneyChanged().Listen([this] { HeartsChanged(); });
}

void AnalyticsHeart::OnDisable() { _heartSubscription.Reset(); }

void AnalyticsHeart::HeartsChanged() {
    if (!oldPostedValue) return;
    double old = oldPostedValue->Value();
    double now = heartStore->Money();
    // The new total is stored before the reports go out, and the comparison uses the copy in old.
    oldPostedValue->SetValue(now);
    for (std::uint64_t step : steps) {
        double s = static_cast<double>(step);
        if (old <= s && now >= s) reportAction.Raise(step);
    }
}

}  // namespace ly
