/*
 * Waits in a routine, then invokes the action if today's prize is unclaimed.
 */
#include "rewards/daily/auto_show_daily_reward.h"

namespace ly {

void AutoShowDailyReward::OnBoardGenerate(IBoardView*) {
    if (_checkedToday) return;
    if (levelIndexStore && levelIndexStore->Value() >= requireLevelIndex) StartRoutine(IeShow(1));
}

void AutoShowDailyReward::CheckAndShow() { StartRoutine(IeShow(1)); }

Routine AutoShowDailyReward::IeShow(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Set even when data is null or nothing is claimable, so later boards start no routine.
    _checkedToday = true;
    if (!data) co_return;
    data->Setup();  // the run may have outlived a missed day
    if (data->ClaimableToday()) action.Invoke();
}

}  // namespace ly
