#pragma once
// Keeps the player's public profile (avatar, VIP mark, country) in step with the server: after each
// login it takes the profile the server held, completes it locally and posts it whenever it
// changes, retrying a failed post every quarter second until the server confirms.

#include <vector>

#include "online/avatars/avatar_store.h"
#include "online/client/leaderboard_manager.h"
#include "online/country/location_finder.h"
#include "platform/engine/component.h"

namespace ly {

class SyncCurrentPublicData : public Component {
public:
    // Editor-set.
    LeaderboardManager* leaderboardManager = nullptr;
    AvatarStore* avatarStore = nullptr;
    LocationFinder* locationFinder = nullptr;

    static constexpr double kPostInterval = 0.25;

    void OnLoggedIn();
    void UpdateCurrentData();
    Routine IeAutoPostData(PublicData* data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _loggedInSubscription;
    // One change subscription per posting routine, dropped with the routines.
    std::vector<Subscription> _changeSubscriptions;
    std::vector<WebRequestId> _countryLookups;
};

}  // namespace ly
