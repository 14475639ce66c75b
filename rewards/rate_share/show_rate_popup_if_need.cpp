#include "rewards/rate_share/show_rate_popup_if_need.h"

namespace ly {

void ShowRatePopupIfNeed::OnEnable() {
    if (petDataStore)
        for (Event<>* changed : petDataStore->AliveDataChangedEvents())
            _petTokens.emplace_back(changed, changed->Subscribe([this] { OnPetsChanged(); }));
    StartRoutine(IeWatchLevels());
}

void ShowRatePopupIfNeed::OnDisable() {
    for (auto& [changed, token] : _petTokens) changed->Unsubscribe(token);
    _petTokens.clear();
    if (_generator) _generator->OnNextLevel.Unsubscribe(_nextLevelToken);
    _generator = nullptr;
}

Routine ShowRatePopupIfNeed::IeWatchLevels() {
    co_await Until([this] { return levelGeneratorInstance && levelGeneratorInstance->Instance(); });
    LevelGenerator* generator = levelGeneratorInstance->Instance();
    _generator = generator;
    generator->OnNextLevel.Resubscribe(_nextLevelToken, [this] { OnNextLevel(); });
}

void ShowRatePopupIfNeed::OnNextLevel() {
    if (!levelIndex || stepLevel <= 0) return;
    const int index = levelIndex->Value();
    if (index >= startLevelIndex && (index - startLevelIndex) % stepLevel == 0) ShowPopupRate();
}

void ShowRatePopupIfNeed::OnPetsChanged() {
    if (!levelIndex || levelIndex->Value() < kPetLevelIndex) return;
    if (petDataStore && petDataStore->OwnedPetCount() >= kPetCount) StartRoutine(IeShowAfter(3));
}

Routine ShowRatePopupIfNeed::IeShowAfter(float seconds) {
    co_await Seconds(seconds);
    ShowPopupRate();
}

void ShowRatePopupIfNeed::ShowPopupRate() {
    if (popupEvent) popupEvent->ShowPopup(popupRate);
}

}  // namespace ly
