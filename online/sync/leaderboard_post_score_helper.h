#pragma once
// Posts the value of a saved number as the player's score on request, logging in first when there
// is no token, and reports through its hooks.

#include "foundation/saved/abstract_saved_data_object.h"
#include "online/client/leaderboard_manager.h"
#include "platform/engine/component.h"

namespace ly {

class LeaderboardPostScoreHelper : public Component {
public:
    // Editor-set.
    LeaderboardManager* leaderboardManager = nullptr;
    IEventDataObject* score = nullptr;
    Hook<> onStartPostScore;
    Hook<> onPostedScore;
    Hook<> onFailedToPostScore;

    void PostScore();
    void StopLastAction() { leaderboardManager->Stop(_lastRequest); }

protected:
    void OnDisable() override { StopLastAction(); }

private:
    void Post();
    LeaderboardRequest _lastRequest;
};

}  // namespace ly
