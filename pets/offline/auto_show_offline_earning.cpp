#include "pets/offline/auto_show_offline_earning.h"

#include <algorithm>
#include <cmath>

#include "foundation/popup/popup_manager.h"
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

void AutoShowOfflineEarning::Awake() {
    // A start after the game was closed counts the time since its last pause.
    AddOfflineTime();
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
