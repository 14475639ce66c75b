/*
 * Keeps two day numbers in the data store and derives streak length, today's index and claimed
 * days from them by subtraction.
 */
#include "rewards/daily/daily_reward_manager.h"

#include <algorithm>
#include <string>

namespace ly {

int DailyRewardManager::DayNumber(DateTime localTime) {
    return static_cast<int>(localTime.Ticks() / TimeSpan::TicksPerDay);
}

int DailyRewardManager::Read(const char* key) {
    IDataStorage* store = dataStore.Value();
    return store ? store->GetData<int>(key, 0) : 0;
}

void DailyRewardManager::Write(const char* key, int day) {
    if (IDataStorage* store = dataStore.Value()) store->SetData(key, day);
}

void DailyRewardManager::Setup() {
    const int today = DayNumber(DateTime::Now());
    // With nothing saved the last day reads 0, so a first run resets too; a clock set back gives a
    // negative gap and changes nothing.
    if (today - Read(kLastKey) > 1) {
        Write(kBeginKey, today);
        // Makes StreakCount (today - 1) - today + 1 = 0.
        Write(kLastKey, today - 1);
    }
}

int DailyRewardManager::StreakCount() { return Read(kLastKey) - Read(kBeginKey) + 1; }

int DailyRewardManager::CurrentStreakIndex() { return DayNumber(DateTime::Now()) - Read(kBeginKey); }

bool DailyRewardManager::CheckReceived(int streakIndex) {
    const int streak = StreakCount();
    Log::Info("Checking : " + std::to_string(streakIndex) + "; ReceiveStreakCount:" + std::to_string(streak));
    // A negative index, from a clock set back before the streak began, also reads as received.
    return streakIndex < streak;
}

IDailyRewardData* DailyRewardManager::GetReward(int streakIndex) {
    if (listData.empty()) return nullptr;
    // Negatives become 0 before the unsigned conversion, which would otherwise turn them into huge
    // values and pick the last prize.
    return listData[std::clamp<std::size_t>(std::max(streakIndex, 0), 0, listData.size() - 1)];
}

void DailyRewardManager::SetReceivedToDay() {
    const int today = DayNumber(DateTime::Now());
    Write(kLastKey, today);
    if (Read(kBeginKey) == 0) Write(kBeginKey, today);
}

}  // namespace ly
