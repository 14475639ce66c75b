/*
 * Works the red dot out afresh from the current values whenever an advert loads or the ticket
 * count, level or wait status changes.
 */
#include "rewards/spin/spin_open_button.h"

namespace ly {

void ButtonOpenSpinPopupView::OnEnable() {
    auto refresh = [this] { UpdateView(); };
    if (adsManager) _loadedSubscription = adsManager->OnRewardLoaded().Listen(refresh);
    if (spinCount) _countSubscription = spinCount->OnDataObjectChanged.Listen(refresh);
    if (levelIndex) _levelSubscription = levelIndex->OnDataObjectChanged.Listen(refresh);
    if (spinTimeDataStore) _statusSubscription = spinTimeDataStore->OnWaitStatusChanged.Listen(refresh);
    // Changes made while disabled were not heard, so catch up now.
    UpdateView();
}

void ButtonOpenSpinPopupView::OnDisable() {
    _loadedSubscription.Reset();
    _countSubscription.Reset();
    _levelSubscription.Reset();
    _statusSubscription.Reset();
}

void ButtonOpenSpinPopupView::UpdateView() {
    if (!redDot) return;
    const bool reached = !levelIndex || levelIndex->Value() >= requireLevelIndex;
    const bool canPay =
        (spinCount && spinCount->Value() > 0) || (adsManager && adsManager->RewardVideoReady());
    // A missing bank or level object counts as met; a missing ticket counter or advert manager
    // cannot pay.
    const bool banked = !spinTimeDataStore || !spinTimeDataStore->MustWait();
    redDot->SetActive(reached && canPay && banked);
}

}  // namespace ly
