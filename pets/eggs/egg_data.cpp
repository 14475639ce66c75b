#include "pets/eggs/egg_data.h"

namespace ly {

bool EggData::Owned() {
    IDataStorage* store = Store();
    return store && store->GetCheckedData<bool>("OwnedEgg" + Id(), false);
}

void EggData::SetOwned(bool owned) {
    IDataStorage* store = Store();
    if (!store) return;
    if (owned) SetOwnedTime(DateTime::Now());
    Log::Info("Owned Egg: " + Id(), this);
    store->SetData("OwnedEgg" + Id(), owned);
}

DateTime EggData::OwnedTime() {
    IDataStorage* store = Store();
    return store ? store->GetCheckedData<DateTime>("OwnedTime" + Id(), DateTime::MaxValue())
                 : DateTime::MaxValue();
}

void EggData::SetOwnedTime(DateTime time) {
    if (IDataStorage* store = Store()) store->SetData("OwnedTime" + Id(), time);
}

double EggData::SecondRemained() {
    DateTime owned = OwnedTime();
    if (owned == DateTime::MaxValue()) return (DateTime::MaxValue() - DateTime::MinValue()).TotalSeconds();
    // A clock set back before the purchase counts as no time gone, never as more time to wait.
    double elapsed = std::max(0.0, (DateTime::Now() - owned).TotalSeconds());
    return double(totalTimeToOpenEgg) - elapsed;
}

bool EggData::CanOpen() {
    if (SecondRemained() > 0) return false;
    // Ready: pin the purchase time to the calendar's start, where no later clock can reach.
    if (Owned() && OwnedTime() != DateTime::MinValue()) SetOwnedTime(DateTime::MinValue());
    return true;
}

void EggData::SkipTime(double seconds) {
    DateTime owned = OwnedTime();
    if (owned == DateTime::MaxValue()) return;  // never bought: nothing to bring closer
    double room = (owned - DateTime::MinValue()).TotalSeconds();
    SetOwnedTime(owned.AddSeconds(-std::min(seconds, room)));
}

void EggData::Open() {
    if (SecondRemained() <= 0) SetOwned(false);
}

void EggData::Buy() {
    SetOwned(true);
    _onEggBought.Raise();
}

std::string EggData::EggName() const { return nameData ? nameData->GetText() : Id(); }

void EggData::ShowTimeUnlock() { Log::Info(TimeSpan::FromSeconds(totalTimeToOpenEgg).ToString(), this); }

}  // namespace ly
