#include "rewards/spin/spin_open_button.h"

namespace ly {

void ButtonOpenSpinPopupView::OnEnable() {
    auto refresh = [this] { UpdateView(); };
    if (adsManager) adsManager->OnRewardLoaded().Resubscribe(_loadedToken, refresh);
    if (spinCount) spinCount->OnDataObjectChanged.Resubscribe(_countToken, refresh);
    if (levelIndex) levelIndex->OnDataObjectChanged.Resubscribe(_levelToken, refresh);
    if (spinTimeDataStore) spinTimeDataStore->OnWaitStatusChanged.Resubscribe(_statusToken, refresh);
    UpdateView();
}

void ButtonOpenSpinPopupView::OnDisable() {
    if (adsManager) adsManager->OnRewardLoaded().Unsubscribe(_loadedToken);
    if (spinCount) spinCount->OnDataObjectChanged.Unsubscribe(_countToken);
    if (levelIndex) levelIndex->OnDataObjectChanged.Unsubscribe(_levelToken);
    if (spinTimeDataStore) spinTimeDataStore->OnWaitStatusChanged.Unsubscribe(_statusToken);
}

void ButtonOpenSpinPopupView::UpdateView() {
    if (!redDot) return;
    const bool reached = !levelIndex || levelIndex->Value() >= requireLevelIndex;
    const bool canPay =
        (spinCount && spinCount->Value() > 0) || (adsManager && adsManager->RewardVideoReady());
    const bool banked = !spinTimeDataStore || !spinTimeDataStore->MustWait();
    redDot->SetActive(reached && canPay && banked);
}

}  // namespace ly
