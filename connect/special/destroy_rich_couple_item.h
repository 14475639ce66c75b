#pragma once
// DestroyRichCoupleItem: the special couple's offer as the info bar shows it: its prize, whether it
// is running, the unlock that removes the couple at once, and the time left.

#include "connect/special/i_active_item.h"
#include "platform/engine/asset.h"

namespace ly {

class DestroyRichCoupleItem : public Asset, public IActiveItem {
public:
    // Editor-set: the prize.
    double gold = 200;

    bool Showing() const override { return _showing; }
    void Unlock() override;
    Event<>& OnShow() override { return _onShow; }
    Event<>& OnHide() override { return _onHide; }
    Event<>& OnUnlock() override { return _onUnlock; }
    Event<float>& OnTimePercentUpdated() override { return _onTimePercentUpdated; }

    double Gold() const { return gold; }
    void Show();
    void Hide();
    void UpdateTimeRemain(float remainPercent) { _onTimePercentUpdated.Raise(remainPercent); }

private:
    bool _showing = false;
    Event<> _onShow, _onHide, _onUnlock;
    Event<float> _onTimePercentUpdated;
};

}  // namespace ly
