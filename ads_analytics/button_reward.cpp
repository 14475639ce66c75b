/*
 * Tells a reward button's hooks whether an advert is ready and passes on the results of showing
 * one. Callbacks hold a handle to the button, so those arriving after its end are dropped, except
 * success, which still reaches its listeners.
 */
#include "ads_analytics/button_reward.h"

namespace ly {
namespace {

// The advert may end after the button is gone; a handle keeps that from reaching a dead hook.
std::function<void()> Forward(ButtonReward* button, Hook<> ButtonReward::* hook) {
    return [self = Handle<ButtonReward>(button), hook] {
        if (self) (self.Get()->*hook).Raise();
    };
}

}  // namespace

void ButtonReward::OnEnable() {
    if (!adsManager) return;
    CheckReady();
    _loadedSubscription = adsManager->OnRewardLoaded().Listen([this] { CheckReady(); });
}

void ButtonReward::OnDisable() { _loadedSubscription.Reset(); }

void ButtonReward::CheckReady() {
    if (adsManager->RewardVideoReady())
        onRewardReady.Raise();
    else
        onRewardNotReady.Raise();
}

void ButtonReward::OnDestroy() {
    // Moves the success listeners into the hook shared with the pending callback. The weak pointer
    // is empty if no callback holds that hook any more, and then nothing is kept.
    if (auto hook = _successAfterDestroy.lock()) *hook = std::move(onRewardSuccess);
}

void ButtonReward::ShowReward() {
    // Only the success callback owns this hook; the button keeps a weak pointer to it.
    auto successAfterDestroy = std::make_shared<Hook<>>();
    _successAfterDestroy = successAfterDestroy;
    RewardCallbacks callbacks{
        .open = Forward(this, &ButtonReward::onRewardOpen),
        .failedToOpen = Forward(this, &ButtonReward::onRewardFailedOpen),
        .close = Forward(this, &ButtonReward::onRewardClosed),
        .cancel = Forward(this, &ButtonReward::onRewardCancel),
        .success =
            [self = Handle<ButtonReward>(this), successAfterDestroy] {
                if (self)
                    self->onRewardSuccess.Raise();
                else
                    successAfterDestroy->Raise();
            },
    };
    if (adsManager)
        adsManager->ShowReward(std::move(callbacks));
    else
        callbacks.failedToOpen();
}

}  // namespace ly
