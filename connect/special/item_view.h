#pragma once
// ItemView: one offer in the info bar. It plays "Show" and "Hide" with its offer, moves to the front
// of the bar when shown, and fills its timer with the time left. InfoBarView initialises every item
// view under it, inactive ones included, when it is created. Their own namespace: the daily
// reward's day views are ly::ItemView too.

#include "connect/special/i_active_item.h"
#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/image.h"

namespace ly::infobar {

class IItemView {
public:
    virtual ~IItemView() = default;
    virtual void Init() = 0;
};

class ItemView : public Component, public IItemView {
public:
    // Editor-set.
    IActiveItem* target = nullptr;
    Animator* anim = nullptr;      // triggers "Show" and "Hide"
    Image* percentView = nullptr;  // its fill is the time left

    void Init() override;
    // The offer's unlock button.
    void Unlock();

protected:
    void OnDestroy() override;

private:
    Subscription _hideSubscription, _showSubscription, _percentSubscription;
};

class InfoBarView : public Component {
protected:
    void Awake() override;
};

}  // namespace ly::infobar
