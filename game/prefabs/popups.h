#pragma once
// The game scene's popups, placed under the popup canvas whose manager takes them over.

#include "game/rewards_content.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly {
class Popup;
class PopupConfirmQuit;
class PopupGameResult;
class LevelGenerator;
class PopupSpin;
class PopupDailyReward;
class PopupRate;
class PopupQueue;
}  // namespace ly

namespace ly::game {

// The level-cleared popup; its double-gold button is handed back for the advert wiring.
PopupGameResult* BuildResultPopup(GameObject* canvas, Button** doubleGoldButton);
// "Leave the game?": quitting saves the board in play and the store first.
PopupConfirmQuit* BuildQuitPopup(GameObject* canvas, LevelGenerator* levelGenerator);

// The tile skin chooser: each skin in use, owned (to use) or on sale for gold.
Popup* BuildSkinsPopup(GameObject* canvas);

// Sound, music and the red line of refused links, each a switch over its saved bool; below them the
// rate and share buttons.
Popup* BuildSettingsPopup(GameObject* canvas, const RateShareContent& links);

// The two gift popups every prize is announced and paid through; the double one's advert button.
void BuildGiftPopups(GameObject* canvas);

// The prize wheel with its allowances, laid out from the wheel's content.
PopupSpin* BuildSpinPopup(GameObject* canvas, const WheelContent& wheel);

// The daily streak's seven days around today.
PopupDailyReward* BuildDailyPopup(GameObject* canvas, const DailyContent& daily);

// "Enjoying the game?": rating opens the store page.
PopupRate* BuildRatePopup(GameObject* canvas, RateConfig* rate);

struct RewardPopups {
    PopupSpin* spin = nullptr;
    const WheelContent* wheel = nullptr;
    PopupDailyReward* daily = nullptr;
    const DailyContent* dailyContent = nullptr;
    const RateShareContent* rateShare = nullptr;
    // On the popup canvas: the popups that open by themselves wait here for their turn.
    PopupQueue* queue = nullptr;
};
// The round buttons down the left edge that open the rewards; the wheel's allowances keep moving
// on this canvas while the wheel is closed, the daily streak is checked at start and opens by
// itself after a board is generated, and the rate prompt waits for its moments (levels and pets);
// both open through the queue. Built inactive.
GameObject* BuildRewardButtons(Scene& scene, const RewardPopups& popups, LevelGenerator& generator);

}  // namespace ly::game
