#pragma once
// The advert stand-in's words in the player's language, from the game's texts. The simulator sits
// below the game and cannot read them itself, so the entry point hands them over once the game's
// texts are loaded.

#include "platform/desktop/advert_overlay.h"

namespace ly::app {

AdvertOverlayTexts LocalisedAdvertTexts();

}  // namespace ly::app
