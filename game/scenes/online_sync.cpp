/*
 * Adds the score and public profile synchronisation to the shell object. Both components share one
 * leaderboard manager and take their data from Online(), so its content must be ready first, and
 * the shell should still be inactive.
 */
#include "game/online_content.h"
#include "game/prefabs/online_prefabs.h"
#include "online/sync/auto_sync_score.h"
#include "online/sync/sync_current_public_data.h"

namespace ly::game {

void AddOnlineSync(GameObject& shell) {
    OnlineContent& online = Online();
    auto* score = shell.AddComponent<AutoSyncScore>();
    score->heartData = online.heart;
    score->leaderboardManager = online.leaderboardManager;
    score->deltaTimePostScore = online.postScoreEverySeconds;
    auto* profile = shell.AddComponent<SyncCurrentPublicData>();
    profile->leaderboardManager = online.leaderboardManager;
    profile->avatarStore = online.avatarStore;
    profile->locationFinder = online.locationFinder;
}

}  // namespace ly::game
