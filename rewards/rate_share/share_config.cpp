#include "rewards/rate_share/share_config.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "platform/device.h"
#include "rewards/rate_share/store_link.h"

namespace ly {

std::string ShareConfig::GetLink() const { return StoreLink(storePage, Device::Facts().packageIdentifier); }

void ShareConfig::Share() {
    if (!shareSheet) {
        Log::Warning("No share sheet; nothing shared");
        return;
    }
    // The sheet may answer after this config's scene work is gone; the asset lives on.
    shareSheet->Share(subject, GetLink(), [this](ShareResultCode result, const std::string& chosenTarget) {
        if (result == ShareResultCode::Shared) {
            LogShare(AnalyticController::Instance());
            onShared.Invoke();
        }
        Log::Info(std::string("Share result: ") + ShareResultName(result) +
                  ", selected app: " + chosenTarget);
    });
}

}  // namespace ly
