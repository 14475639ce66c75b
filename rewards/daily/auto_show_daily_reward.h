#pragma once
// Opens the daily popup by itself a second after a board is generated, once per run, for a
// player who has reached the level and has not claimed today.

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "rewards/daily/daily_reward_manager.h"

namespace ly {

class IBoardView;

class AutoShowDailyReward : public Component {
public:
    // Editor-set.
    DailyRewardManager* data = nullptr;
    SavedDataIntObject* levelIndexStore = nullptr;
    int requireLevelIndex = 0;
    Hook<> action;

    // Bound to the level generator's board-generated hook.
    void OnBoardGenerate(IBoardView* board);
    // The same without the level test.
    void CheckAndShow();

private:
    Routine IeShow(float delay);
    bool _checkedToday = false;
};

}  // namespace ly
