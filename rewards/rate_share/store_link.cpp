/*
 * Builds the store link from a page and a package id, and opens it with one hook raised on success
 * and another on failure.
 */
#include "rewards/rate_share/store_link.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "platform/device.h"

namespace ly {

std::string StoreLink(const std::string& storePage, const std::string& packageIdentifier) {
    return storePage + "/store/apps/details?id=" + packageIdentifier + "&referrer=utm_source=in_app_share";
}

std::string RateConfig::GetLink() const { return StoreLink(storePage, Device::Facts().packageIdentifier); }

void RateConfig::OpenRateLink() {
    if (!Application::OpenURL(GetLink())) {
        onOpenRateLinkFailed.Invoke();
        return;
    }
    // Reached only after the link opened, so failures are not counted.
    LogOpenRateLink(AnalyticController::Instance());
    onOpenRateLink.Invoke();
}

}  // namespace ly
