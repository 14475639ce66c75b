/*
 * Runs timed loops and event-driven views over two allowances, the banked spins and the tickets.
 * The status poll makes the bank raise its events, on which the button group redraws; the ticket
 * loop grants through the saved counter, whose change event redraws the spin button. The timer
 * text listens to no event and reads the bank again at each pass.
 */
#include "rewards/spin/spin_status_components.h"

#include <cstdio>

#include "shell/text/text_format.h"

namespace ly {

Routine SpinTimeDataStoreHelper::IeUpdate() {
    // Inverted, so the first pass reports the status whatever it is.
    bool old = !target->MustWait();
    while (true) {
        target->UpdateWaitStatus(old);
        old = target->MustWait();
        co_await Seconds(0.25);
    }
}

void AutoIncreaseSpinCountInDay::CheckAndAdd() {
    IDataStorage* store = dataStore.Value();
    if (!store || !spinCount) return;
    const DateTime now = DateTime::Now();
    const DateTime last = store->GetData<DateTime>("LastDateAdded", now);
    // With no saved date, last falls back to now, so the first check grants nothing.
    if (now > last.AddSeconds(secondToAdd)) {
        // The date moves on even when no ticket is given, and to now rather than by one period, so
        // an absence of several periods yields one ticket at most.
        store->SetData("LastDateAdded", now);
        if (spinCount->Value() <= 0) spinCount->SetValue(spinCount->Value() + 1);
    }
}

Routine AutoIncreaseSpinCountInDay::IeUpdate() {
    while (true) {
        CheckAndAdd();
        co_await Seconds(10);
    }
}

void ButtonSpin::OnEnable() {
    if (!spinCountData) return;
    _countSubscription = spinCountData->OnDataObjectChanged.Listen([this] { UpdateView(); });
    UpdateView();
}

void ButtonSpin::OnDisable() { _countSubscription.Reset(); }

void ButtonSpin::UpdateView() {
    const bool free = spinCountData->Value() > 0;
    if (textView) textView->SetActive(free);
    if (adsView) adsView->SetActive(!free);
}

void ButtonSpin::OnClick() {
    // The counter is read again at the click, so the choice does not depend on which view is
    // shown.
    if (spinCountData && spinCountData->Value() > 0)
        spinAction.Invoke();
    else
        watchRewardAndSpinAction.Invoke();
}

void ButtonSpinGroup::OnEnable() {
    Show();
    if (!spinTimeDataStore) return;
    UpdateView();
    _statusSubscription = spinTimeDataStore->OnWaitStatusChanged.Listen([this] { UpdateView(); });
    _timeSubscription = spinTimeDataStore->OnWaitTimeChanged.Listen([this] { UpdateView(); });
    _countSubscription = spinTimeDataStore->OnAvailableSpinCountChanged.Listen([this] { UpdateView(); });
}

void ButtonSpinGroup::OnDisable() {
    if (!spinTimeDataStore) return;
    _statusSubscription.Reset();
    _timeSubscription.Reset();
    _countSubscription.Reset();
}

void ButtonSpinGroup::Show() {
    if (view) view->SetActive(true);
}

void ButtonSpinGroup::Hide() {
    if (view) view->SetActive(false);
}

// Needs spinTimeDataStore set; OnEnable returns before its first call here when it is null.
void ButtonSpinGroup::UpdateView() {
    availableSpinCountString.Invoke(std::to_string(spinTimeDataStore->AvailableSpinCount()));
    const bool mustWait = spinTimeDataStore->MustWait();
    if (groupActive) groupActive->SetActive(!mustWait);
    if (groupInactive) groupInactive->SetActive(mustWait);
}

std::string FormatMinutesSeconds(TimeSpan span) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", span.Minutes(), span.Seconds());
    return text;
}

Routine FreeSpinCardTimeView::IeUpdate() {
    while (true) {
        const TimeSpan remain = spinTimeDataStore->TimeRemainToNextSpinCard();
        if (detailsView) {
            // With a full bank the remaining time is negative, which hides the label.
            detailsView->Owner().SetActive(remain > TimeSpan::Zero());
            const std::string format = textFormFormat ? textFormFormat->GetText() : "{0}";
            detailsView->SetText(FormatText(format, {FormatMinutesSeconds(remain)}));
        }
        co_await Seconds(0.25);
    }
}

}  // namespace ly
