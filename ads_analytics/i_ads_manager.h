#pragma once
// The one way features show a rewarded advert. Exactly one of these sequences follows ShowReward:
//   failedToOpen                       (nothing loaded, or the advert failed to show)
//   open, [success], close             (watched to the end: success before close)
//   open, cancel, close                (closed before the reward was earned)
// Pay the reward in `success` only.

#include <functional>

#include "platform/engine/event.h"

namespace ly {

struct RewardCallbacks {
    std::function<void()> open;
    std::function<void()> failedToOpen;
    std::function<void()> close;
    std::function<void()> cancel;
    std::function<void()> success;
};

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void ShowReward(RewardCallbacks callbacks) = 0;
    // The banner's height in screen pixels, 0 when there is no banner.
    virtual float GetBannerHeightInPixels() const = 0;
    virtual Event<>& OnRewardOpen() = 0;
};

}  // namespace ly
