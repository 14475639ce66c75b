#pragma once
// The game's page in the app store, with the attribution query that tells installs through the
// rate and share links apart. Both configs below hand out this one link.

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/event.h"

namespace ly {

// storePage + "/store/apps/details?id=" + package id + "&referrer=utm_source=in_app_share".
std::string StoreLink(const std::string& storePage, const std::string& packageIdentifier);

// Opens the store page for a rating; the link opened is also raised on success.
class RateConfig : public Asset {
public:
    // Editor-set.
    std::string storePage;
    std::string iOSStoreURL;  // not used on this platform
    Hook<> onOpenRateLink;
    // The system could not open the link (no browser, say).
    Hook<> onOpenRateLinkFailed;

    std::string GetLink() const;
    void OpenRateLink();
};

}  // namespace ly
