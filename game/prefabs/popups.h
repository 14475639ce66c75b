#pragma once
// The game scene's popups, placed under the popup canvas whose manager takes them over.

#include "platform/engine.h"

namespace ly {
class Popup;
class PopupConfirmQuit;
class PopupGameResult;
class LevelGenerator;
}  // namespace ly

namespace ly::game {

// The level-cleared popup; its double-gold button is handed back for the advert wiring.
PopupGameResult* BuildResultPopup(GameObject* canvas, Button** doubleGoldButton);
// "Leave the game?": quitting saves the board in play and the store first.
PopupConfirmQuit* BuildQuitPopup(GameObject* canvas, LevelGenerator* levelGenerator);

// The tile skin chooser: each skin in use, owned (to use) or on sale for gold.
Popup* BuildSkinsPopup(GameObject* canvas);

// Sound, music and the red line of refused links, each a switch over its saved bool.
Popup* BuildSettingsPopup(GameObject* canvas);

}  // namespace ly::game
