#pragma once
// The wheel's time bank: spins accrue one per `waitSeconds`, at most `buffSpinCount` banked. The
// whole state is one saved local time T; the bank holds ceil((now - T) / w) spins, so T later than
// now means the player must wait. A new player's T reads as now - w*b: a full bank.

#include <string>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"

namespace ly {

class SpinTimeDataStore : public Asset {
public:
    // Editor-set.
    InterfaceObject<IDataStorage> sourceData;
    std::string dataKey;
    float waitSeconds = 600;
    int buffSpinCount = 3;

    Event<> OnWaitStatusChanged;
    Event<> OnWaitTimeChanged;
    Event<> OnAvailableSpinCountChanged;

    DateTime TimeToAccessSpin();
    void SetTimeToAccessSpin(DateTime value);
    bool MustWait();
    TimeSpan TimeWaitRemain();
    int AvailableSpinCount();
    // Negative when the bank is full.
    TimeSpan TimeRemainToNextSpinCard();
    // How far the next spin has come, 0..1; 1 with a full bank.
    float PercentToLevelUpSpinCount();

    // One spin taken: T moves on by w from no earlier than the point where the bank holds b spins.
    void OnUsedSpin();
    void AddMoreSpinCount(int count);
    void UpdateWaitStatus(bool oldStatus);

private:
    std::string Key() const { return dataKey + "TimeToAccessSpin"; }
};

}  // namespace ly
