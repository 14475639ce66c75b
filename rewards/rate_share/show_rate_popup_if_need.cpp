/*
 * Turns level and pet events into requests for the rate popup. OnEnable subscribes to the pets at
 * once and to the generator through a routine that waits for its event. Both paths end in
 * ShowPopupRate, which uses the queue when there is one.
 */
#include "rewards/rate_share/show_rate_popup_if_need.h"

namespace ly {

void ShowRatePopupIfNeed::OnEnable() {
    _subscriptions.clear();
    if (petDataStore)
        for (Event<>* changed : petDataStore->AliveDataChangedEvents())
            _subscriptions.push_back(changed->Listen([this] { OnPetsChanged(); }));
    StartRoutine(IeWatchLevels());
}

Routine ShowRatePopupIfNeed::IeWatchLevels() {
    co_await Until([this] { return levelGeneratorInstance && levelGeneratorInstance->NextLevelEvent(); });
    _subscriptions.push_back(levelGeneratorInstance->NextLevelEvent()->Listen([this] { OnNextLevel(); }));
}

void ShowRatePopupIfNeed::OnNextLevel() {
    // A step of 0 would make the remainder below undefined.
    if (!levelIndex || stepLevel <= 0) return;
    const int index = levelIndex->Value();
    // Start 5 and step 10 give 5, 15, 25.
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
    if (!popupEvent) return;
    auto open = [event = popupEvent, popup = popupRate] { event->ShowPopup(popup); };
    if (popupQueue)
        popupQueue->Enqueue(open);
    else
        open();
}

}  // namespace ly
