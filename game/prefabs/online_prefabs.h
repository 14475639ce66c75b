#pragma once
// The online score table in the game scene: the popup with its tabs, rows, error view and name
// editor, the avatar chooser, the button that opens the table, and the sync that keeps the score
// and profile on the server.

#include <memory>
#include <string>

#include "game/ui/ui_factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"

namespace ly {
class AvatarView;
class Popup;
}  // namespace ly

namespace ly::game {

inline constexpr Vector2 kRowSize{600, 96};

struct RowTexts {
    std::string noName;
    std::string you;
    std::string thousandsSeparator = ",";
};

// A picture with the plain ring and the VIP's golden ring over it, one shown at a time.
AvatarView* MakeFramedAvatar(GameObject* parent, const std::string& name, const Place& place);
// A row of the score table, as its template builds it.
std::unique_ptr<GameObject> MakeLeaderboardRow(const RowTexts& texts);

// The avatar chooser: a grid of every avatar, worn, free or locked behind an advert.
Popup* BuildAvatarPopup(GameObject* canvas);
// The score table over the three time spans, with the player's own card on top.
Popup* BuildLeaderboardPopup(GameObject* canvas, Popup* avatarPopup);
// The round button at the right edge that opens the table. Built inactive.
GameObject* BuildLeaderboardButton(Scene& scene, Popup* leaderboard);
// Score and profile sync, for the whole run.
void AddOnlineSync(GameObject& shell);

}  // namespace ly::game
