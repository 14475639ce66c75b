#pragma once
// The game as the hosts see it: register its scenes and shared assets once, then load scene 0 (the
// loading scene), which goes on to the game scene by itself.

#include <string>

namespace ly {
class IMobileAds;
class IAnalyticsSdk;
class ILocalNotifications;
class IShareSheet;
}  // namespace ly

namespace ly::game {

struct GameSetup {
    std::string contentDir;  // empty: the repository's content/ (or LINKYARD_CONTENT)
    // The host's backends; they outlive the engine. Without them the game runs with no adverts and
    // sends no analytics.
    IMobileAds* adsSdk = nullptr;
    IAnalyticsSdk* analyticsSdk = nullptr;
    // Without it reminders and the egg notice are only logged.
    ILocalNotifications* notifications = nullptr;
    // The score server's base URL; empty: the one content/online.json names.
    std::string scoreServer;
    IShareSheet* shareSheet = nullptr;  // none: sharing only logs that it could not
};

// The repository's content/ folder, or LINKYARD_CONTENT when it is set.
std::string DefaultContentDir();

// Registers the scenes and loads the first one. Call after the data folder is set.
void StartGame(const GameSetup& setup = {});

}  // namespace ly::game
