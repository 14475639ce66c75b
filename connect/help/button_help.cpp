/*
 * Spends one saved use per press, or asks for a rewarded advert once the stock is empty, and
 * raises the bound help. While enabled it listens to the idle detector to drive the pulse. Without
 * a number store a press does nothing.
 */
#include "connect/help/button_help.h"

namespace ly {

void ButtonHelp::OnClick() {
    if (!numberStore) return;
    if (const int stock = numberStore->Value(); stock > 0) {
        numberStore->SetValue(stock - 1);
        useBuff.Raise();
        return;
    }
    if (!adsManager) {
        rewardNotReady.Raise();
        return;
    }
    // The advert may answer after the button is gone (a new scene).
    Handle<ButtonHelp> self(this);
    RewardCallbacks callbacks;
    callbacks.failedToOpen = [self] {
        if (self) self->rewardNotReady.Raise();
    };
    callbacks.success = [self] {
        if (!self) return;
        self->useBuff.Raise();
        // The advert's own help is already raised above, so the full 3 uses remain.
        if (self->numberStore) self->numberStore->SetValue(StockAfterAdvert);
    };
    adsManager->ShowReward(std::move(callbacks));
}

void ButtonHelp::OnEnable() {
    if (!boardIdleDetector) return;
    _idleSubscription = boardIdleDetector->OnIdleTimeChanged().Listen([this](float idleTime) {
        if (anim) anim->SetBool("Zoom", idleTime >= targetIdleTime);
    });
}

void ButtonHelp::OnDisable() { _idleSubscription.Reset(); }

}  // namespace ly
