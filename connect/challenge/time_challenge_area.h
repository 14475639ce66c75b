#pragma once
// TimeChallengeArea: from a set level on, the player may take on the board in play against the
// clock: a time limit and a gold prize worked out from the board, a countdown bar in place of the
// button, extra time offered once (after an advert) when the clock runs out, and the prize through
// the double-gift popup when the board is cleared in time. The limit shrinks for players who have
// won prizes before. Mini-games pause it through TimeChallengeAreaInstance.

#include <functional>

#include "connect/board/board_handle.h"
#include "connect/challenge/challenge_popups.h"
#include "connect/challenge/time_progress.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/asset.h"
#include "platform/engine/button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"

namespace ly {

class TimeChallengeArea;

// The shared asset through which the game controller reaches the area of the scene.
class TimeChallengeAreaInstance : public Asset {
public:
    TimeChallengeArea* Instance() const { return _instance.Get(); }
    void SetInstance(TimeChallengeArea* area) { _instance = area; }

private:
    Handle<TimeChallengeArea> _instance;
};

enum class ShowingModeEnum { Button = 0, Progress = 1, None = 2 };

struct ChallengePrize {
    bool valid = false;
    double gold = 0;
    int seconds = 0;
};

class TimeChallengeArea : public Component {
public:
    static constexpr float RewardDelaySeconds = 0.5f;

    // Editor-set.
    SavedDataBoolObject* completedTutorialChallenge = nullptr;
    GameObject* buttonView = nullptr;
    TimeProgress* timeProgress = nullptr;
    PopupConfirmChallenge* popupConfirmChallenge = nullptr;
    PopupWantMoreTime* popupWantMoreTime = nullptr;
    MoneyStoreObject* goldStore = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    int minLevelToWork = 4;
    GameObject* tutorialView = nullptr;
    SavedDataIntObject* gotPrizeCount = nullptr;
    TimeChallengeAreaInstance* timeChallengeAreaInstance = nullptr;
    // Opens the double-gift popup with the prize: closed pays it, closed with doubling twice.
    std::function<void(int gold, std::function<void()> closed, std::function<void()> closedDoubled)>
        openDoubleGift;

    bool ConditionWork() const;
    ShowingModeEnum ShowingMode() const { return _showingMode; }
    void SetShowingMode(ShowingModeEnum mode);

    // Bound to the level generator's hooks and the challenge button.
    void OnBoardGenerate(IBoardView* boardView);
    void OnPressChallenge();
    void OnConfirmedToChallenge(double prizeGolds, int prizeSeconds);
    void OnLevelCleared();
    // Around mini-games: the mode is hidden and the clock frozen, then both come back.
    void Pause();
    void Resume();

    // The time limit and prize for the board in play: 1.4 n + 0.001 n^2 seconds, plus 0.05 n^2 that
    // shrinks by half with each prize won, and 45 n gold, for n tiles showing.
    ChallengePrize GetPrize() const;
    static ChallengePrize PrizeFor(int tiles, int prizesWon);
    // The extra time offered when the clock runs out.
    static int BonusSeconds(int prizeSeconds);

protected:
    void Awake() override;

private:
    Routine IeCountdown();
    Routine IeRunClock(float seconds);
    Routine IeReceiveReward(double gold);
    void StopCountdown();
    void ShowSecondChanceChallenge(int bonusTime, std::function<void(bool)> callBackResult);
    void ShowTime(float seconds);

    ShowingModeEnum _showingMode = ShowingModeEnum::None;
    BoardHandle _boardView;
    bool _pausedTime = false;
    ShowingModeEnum _pausedShowingMode = ShowingModeEnum::None;
    ChallengePrize _prize;
    RoutineId _countdown = 0;
};

}  // namespace ly
