#pragma once
// IActiveItem: a timed offer shown in the info bar while it runs.

#include "platform/engine/event.h"

namespace ly {

class IActiveItem {
public:
    virtual ~IActiveItem() = default;
    virtual bool Showing() const = 0;
    virtual void Unlock() = 0;
    virtual Event<>& OnShow() = 0;
    virtual Event<>& OnHide() = 0;
    virtual Event<>& OnUnlock() = 0;
    // The remaining fraction of the offer's time, 1 down to 0.
    virtual Event<float>& OnTimePercentUpdated() = 0;
};

}  // namespace ly
