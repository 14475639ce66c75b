#pragma once
// The daily streak, held in two saved day numbers: the last day claimed and the day the streak
// began. Today stands for streak index today - begin; a whole day missed starts the streak again
// at the first prize, and the last prize repeats once the list runs out. Days are local calendar
// days of the device clock.

#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/interface_object.h"
#include "rewards/daily/daily_reward_data.h"

namespace ly {

class IDailyRewardManager {
public:
    virtual ~IDailyRewardManager() = default;
    virtual bool CheckReceived(int streakIndex) = 0;
    virtual IDailyRewardData* GetReward(int streakIndex) = 0;
    virtual int CurrentStreakIndex() = 0;
    virtual void SetReceivedToDay() = 0;
};

class DailyRewardManager : public Asset, public IDailyRewardManager {
public:
    static constexpr const char* kLastKey = "LastDateIndexGotReward";
    static constexpr const char* kBeginKey = "BeginDateIndexGotReward";

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    std::vector<DailyRewardData*> listData;

    // The missed-day check: with a whole day missed (or nothing ever claimed) the streak begins
    // today with nothing claimed.
    void Setup();
    int StreakCount();
    bool CheckReceived(int streakIndex) override;
    IDailyRewardData* GetReward(int streakIndex) override;
    int CurrentStreakIndex() override;
    void SetReceivedToDay() override;
    // Whether today's prize is still to be claimed.
    bool ClaimableToday() { return !CheckReceived(CurrentStreakIndex()); }

    // The local calendar day of a time, counted from 1 January of year 1.
    static int DayNumber(DateTime localTime);

private:
    int Read(const char* key);
    void Write(const char* key, int day);
};

}  // namespace ly
