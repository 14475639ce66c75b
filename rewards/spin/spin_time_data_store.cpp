/*
 * Keeps a bank of timed spins without storing a count: the answers come from comparing one saved
 * time with the clock. Reads go through TimeToAccessSpin and changes through SetTimeToAccessSpin,
 * which also tells listeners. Spending a spin moves the saved time forward and granting spins
 * moves it back. Nothing here ticks, so a caller has to run UpdateWaitStatus for the wait events
 * to be raised.
 */
#include "rewards/spin/spin_time_data_store.h"

#include <algorithm>
#include <cmath>

namespace ly {

DateTime SpinTimeDataStore::TimeToAccessSpin() {
    IDataStorage* store = sourceData.Value();
    const DateTime full = DateTime::Now().AddSeconds(-double(waitSeconds) * buffSpinCount);
    return store ? store->GetData<DateTime>(Key(), full) : full;
}

void SpinTimeDataStore::SetTimeToAccessSpin(DateTime value) {
    if (IDataStorage* store = sourceData.Value()) store->SetData(Key(), value);
    OnAvailableSpinCountChanged.Raise();
}

bool SpinTimeDataStore::MustWait() { return TimeToAccessSpin() > DateTime::Now(); }

TimeSpan SpinTimeDataStore::TimeWaitRemain() { return TimeToAccessSpin() - DateTime::Now(); }

int SpinTimeDataStore::AvailableSpinCount() {
    const double elapsed = (DateTime::Now() - TimeToAccessSpin()).TotalSeconds();
    if (elapsed < 0) return 0;
    const float accrued = std::ceil(static_cast<float>(elapsed) / waitSeconds);
    return static_cast<int>(std::clamp(accrued, 0.f, static_cast<float>(buffSpinCount)));
}

TimeSpan SpinTimeDataStore::TimeRemainToNextSpinCard() {
    const int available = AvailableSpinCount();
    if (available >= buffSpinCount) return TimeSpan::FromSeconds(-1);
    // With w = 600 and 700 s elapsed, two spins are banked and 1200 - 700 = 500 s remain.
    return TimeToAccessSpin() - DateTime::Now() + TimeSpan::FromSeconds(double(waitSeconds) * available);
}

float SpinTimeDataStore::PercentToLevelUpSpinCount() {
    if (AvailableSpinCount() == buffSpinCount) return 1;
    const double e = std::abs((DateTime::Now() - TimeToAccessSpin()).TotalSeconds());
    return static_cast<float>((e - waitSeconds * std::floor(e / waitSeconds)) / waitSeconds);
}

void SpinTimeDataStore::OnUsedSpin() {
    // The extra second keeps the bank full after rounding up: with w = 600 and b = 3 the floor
    // lies 1201 s back, which counts as 3, and the use leaves 601 s, which counts as 2.
    const DateTime floorT = DateTime::Now().AddSeconds(-(double(waitSeconds) * (buffSpinCount - 1) + 1));
    const DateTime current = TimeToAccessSpin();
    const DateTime base = current >= floorT ? current : floorT;
    SetTimeToAccessSpin(base.AddSeconds(waitSeconds));
}

void SpinTimeDataStore::AddMoreSpinCount(int count) {
    SetTimeToAccessSpin(TimeToAccessSpin().AddSeconds(-double(waitSeconds) * count));
}

// oldStatus is the MustWait result the caller saw last, since this class does not keep it.
void SpinTimeDataStore::UpdateWaitStatus(bool oldStatus) {
    const bool mustWait = MustWait();
    if (mustWait != oldStatus) OnWaitStatusChanged.Raise();
    if (mustWait) OnWaitTimeChanged.Raise();
    OnAvailableSpinCountChanged.Raise();
}

}  // namespace ly
