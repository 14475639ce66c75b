#pragma once
// The online score table's content: where the score server is (content/online.json, which the
// command line or LINKYARD_SCORE_SERVER may point elsewhere), the time-outs, the table's size and
// the avatar set (content/avatars.json), read into the shared assets the sync and the views use.

#include <map>
#include <string>

#include "foundation/saved/money_store_object.h"
#include "online/avatars/avatar_store.h"
#include "online/client/leaderboard_manager.h"
#include "online/country/location_finder.h"

namespace ly::game {

struct OnlineContent {
    std::string server;  // the base URL every path is joined to
    LeaderboardManager* leaderboardManager = nullptr;
    LocationFinder* locationFinder = nullptr;
    AvatarStore* avatarStore = nullptr;
    MoneyStoreObject* heart = nullptr;  // the score posted
    float postScoreEverySeconds = 60;
    int recordCount = 50;
    int minRank = 1;
    int maxRank = 50;
    int nameCharacterCount = 16;  // shown in a row
    int nameCharacterLimit = 16;  // typed in the editor
    // Rows carry a country as an English name (content/countries.json): name -> code of its text.
    std::map<std::string, std::string> countryCodes;
};

// The server of content/online.json unless `serverOverride` names another.
OnlineContent& MakeOnlineContent(const std::string& serverOverride);
OnlineContent& Online();

// A row's country in the player's language; a name the content does not know as it came.
std::string ShownCountry(const std::string& englishName);

// "http://host:port" and "/path" joined with exactly one slash.
std::string JoinUrl(const std::string& base, const std::string& path);

}  // namespace ly::game
