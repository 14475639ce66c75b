#include "pets/offline/auto_show_offline_earning.h"

#include <algorithm>
#include <cmath>

#include "foundation/popup/popup_manager.h"
#include "platform/engine/application.h"
#include "pets/offline/popup_offline_earning.h"

namespace ly {

DateTime AutoShowOfflineEarning::LastTimePlay() {
    IDataStorage* store = Store();
    return store ? store->GetCheckedData("LastTimePlay", DateTime::Now()) : DateTime::Now();
}

void AutoShowOfflineEarning::SetLastTimePlay() {
    if (IDataStorage* store = Store()) store->SetData("LastTimePlay", DateTime::Now());
}

TimeSpan AutoShowOfflineEarning::TotalOfflineTime() {
    IDataStorage* store = Store();
    return store ? store->GetCheckedData("TotalOfflineTime", TimeSpan::Zero()) : TimeSpan::Zero();
}

void AutoShowOfflineEarning::ResetTotalOfflineTime() {
    if (IDataStorage* store = Store()) store->SetData("TotalOfflineTime", TimeSpan::Zero());
}

void AutoShowOfflineEarning::AddOfflineTime() {
    IDataStorage* store = Store();
    if (!store) return;
    // A clock set back makes the span negative and takes it off the total, so setting the clock
    // forward again only wins back what was taken.
    TimeSpan total = TotalOfflineTime() + (DateTime::Now() - LastTimePlay());
    store->SetData("TotalOfflineTime", total);
    SetLastTimePlay();
}

void AutoShowOfflineEarning::MarkSeen(bool write) {
    IDataStorage* store = Store();
    if (!store) return;
    const DateTime now = DateTime::Now();
    // Time in play is not time away, but a clock set back during play is remembered: else the
    // moved base would pay the same span again once the clock is set right.
    const TimeSpan moved = now - LastTimePlay();
    if (moved < TimeSpan::Zero()) store->SetData("TotalOfflineTime", TotalOfflineTime() + moved);
    if (write)
        store->SetData("LastTimePlay", now);
    else
        store->SetDataWithNextSave("LastTimePlay", now);
}

Routine AutoShowOfflineEarning::IeMarkSeenWhilePlaying() {
    for (int mark = 1;; ++mark) {
        co_await RealSeconds(kMarkSeconds);
        // Frames run in the background only where the platform allows it; that time is away.
        if (!Application::IsPaused()) MarkSeen(mark % kMarksPerWrite == 0);
    }
}

void AutoShowOfflineEarning::Awake() {
    // A start after the game was closed counts the time since it was last seen.
    AddOfflineTime();
}

void AutoShowOfflineEarning::OnEnable() {
    TryOpenPopup();
    StartRoutine(IeMarkSeenWhilePlaying());
}

void AutoShowOfflineEarning::OnApplicationPause(bool paused) {
    if (paused)
        TriggerOnAppPause();
    else
        TriggerOnAppFocus();
}

void AutoShowOfflineEarning::TriggerOnAppFocus() {
    AddOfflineTime();
    TryOpenPopup();
}

double AutoShowOfflineEarning::Offer(TimeSpan away) const {
    double minutes = std::min(maxMin, std::max(0.0, away.TotalMinutes()));
    double petValue = 0;
    if (petDataStore)
        for (PetUpgradeData* kind : petDataStore->data)
            petValue +=
                kind->GoldValueToDrop() * (double(kind->PetGoldGenerateSpeed()) * kind->OwnedPetCount());
    return petValue * (minutes * goldFactor);
}

void AutoShowOfflineEarning::TryOpenPopup() {
    if (!popupQueue) return OpenPopupIfWorthIt();
    if (_waitingInQueue || Offer(TotalOfflineTime()) < kMinOffer) return;
    // One request waits at a time; the offer is worked out again when its turn comes, since the
    // time away and the pets may have changed meanwhile.
    _waitingInQueue = true;
    popupQueue->Enqueue([self = Handle<AutoShowOfflineEarning>(this)] {
        if (!self) return;
        self->_waitingInQueue = false;
        self->OpenPopupIfWorthIt();
    });
}

void AutoShowOfflineEarning::OpenPopupIfWorthIt() {
    double offer = Offer(TotalOfflineTime());
    if (offer >= kMinOffer) OpenPopup(offer);
}

void AutoShowOfflineEarning::OpenPopup(double goldBonus) {
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    auto* popup = manager ? manager->GetPopup<PopupOfflineEarning>() : nullptr;
    if (!popup) return;
    Handle<AutoShowOfflineEarning> self(this);
    popup->Open(
        int(std::trunc(goldBonus)),
        [self] {
            if (self) self->Receive(1);
        },
        [self] {
            if (self) self->Receive(2);
        });
}

void AutoShowOfflineEarning::Receive(double factor) {
    double amount = Offer(TotalOfflineTime());
    if (heart) heart->SetMoney(heart->Money() + amount * factor);
    ResetTotalOfflineTime();
}

}  // namespace ly
