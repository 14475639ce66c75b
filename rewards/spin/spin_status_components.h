#pragma once
// The small components that keep the wheel's allowances moving and shown: the bank's status poll,
// the free ticket granted once per period, the spin button, the spin button group, the timer to
// the next spin and the ring that fills towards it.

#include <string>

#include "foundation/save/i_data_storage.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/label.h"
#include "platform/engine/routine.h"
#include "rewards/spin/spin_time_data_store.h"
#include "shell/text/text_localize_data.h"

namespace ly {

// Polls the bank four times a second and raises its events; the first pass always reports the
// wait status.
class SpinTimeDataStoreHelper : public Component {
public:
    SpinTimeDataStore* target = nullptr;

protected:
    void OnEnable() override { StartRoutine(IeUpdate()); }

private:
    Routine IeUpdate();
};

// One free ticket per `secondToAdd` seconds, given only while the player holds none.
class AutoIncreaseSpinCountInDay : public Component {
public:
    InterfaceObject<IDataStorage> dataStore;
    float secondToAdd = 86400;
    SavedDataIntObject* spinCount = nullptr;

    // One check: grants a ticket if the period is over.
    void CheckAndAdd();

protected:
    void OnEnable() override { StartRoutine(IeUpdate()); }

private:
    Routine IeUpdate();
};

// The spin button: free with a ticket, else through a rewarded advert.
class ButtonSpin : public Component {
public:
    SavedDataIntObject* spinCountData = nullptr;
    GameObject* textView = nullptr;
    GameObject* adsView = nullptr;
    Hook<> spinAction;
    Hook<> watchRewardAndSpinAction;

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();
    Subscription _countSubscription;
};

// The spin buttons while a spin is banked, the waiting group while none is.
class ButtonSpinGroup : public Component {
public:
    GameObject* view = nullptr;
    GameObject* groupActive = nullptr;
    GameObject* groupInactive = nullptr;
    Hook<const std::string&> availableSpinCountString;
    SpinTimeDataStore* spinTimeDataStore = nullptr;

    void Show();
    void Hide();
    void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _statusSubscription;
    Subscription _timeSubscription;
    Subscription _countSubscription;
};

// "Free spin in mm:ss" while the bank is not full.
class FreeSpinCardTimeView : public Component {
public:
    SpinTimeDataStore* spinTimeDataStore = nullptr;
    Label* detailsView = nullptr;
    TextLocalizeData* textFormFormat = nullptr;

protected:
    void OnEnable() override { StartRoutine(IeUpdate()); }

private:
    Routine IeUpdate();
};

// minutes and seconds of a span as "mm:ss"; hours are not shown.
std::string FormatMinutesSeconds(TimeSpan span);

}  // namespace ly
