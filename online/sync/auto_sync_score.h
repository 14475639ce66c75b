#pragma once
// Keeps the score on the server in step with the player's hearts: at each start it logs in, keeps
// the larger of the server's score and the local hearts (hearts survive a reinstall on the same
// device) and posts them; later changes of hearts are posted at most once per deltaTimePostScore.
// A login or post that failed is tried again once per deltaTimePostScore, so a game that started
// offline catches up when the server is back; every login, whoever asked for it, first takes the
// larger score, so a post never lowers what the server held.

#include "foundation/saved/money_store_object.h"
#include "online/client/leaderboard_manager.h"
#include "platform/engine/component.h"

namespace ly {

class AutoSyncScore : public Component {
public:
    // Editor-set.
    MoneyStoreObject* heartData = nullptr;
    LeaderboardManager* leaderboardManager = nullptr;
    float deltaTimePostScore = 60;

    void CheckAndSync();
    void DoSyncScore();
    void PostScore();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Hearts := the larger of the server's score from the last login and the local hearts.
    void AdoptServerScore();
    // Something did not reach the server: try again after deltaTimePostScore.
    void ScheduleCatchUp();

    float _lastTimePostScore = 0;  // real seconds since start
    float _lastFailure = 0;
    bool _catchUp = false;
    LeaderboardRequest _login;
    LeaderboardRequest _post;
    Subscription _loggedInSubscription;
    Subscription _heartsSubscription;
};

}  // namespace ly
