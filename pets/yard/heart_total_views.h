#pragma once
// The hearts total on the yard is the player's score: a tap on it opens the score table, and a
// pointer shows the way there once the player has played far enough to care.

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"

namespace ly {

class LeaderboardTutorialView : public Component {
public:
    GameObject* tutView = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    int minLevelIndexToShow = 0;
    SavedDataBoolObject* passedTutorial = nullptr;

    void Refresh();
    void OnPassedTut();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _levelSubscription;
};

class TotalHeartFlagView : public Component {
public:
    Hook<> actionShowLeaderboard;

    void ShowLeaderboard() { actionShowLeaderboard.Invoke(); }
};

}  // namespace ly
