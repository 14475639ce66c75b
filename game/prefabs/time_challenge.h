#pragma once
// The time challenge of the main game: its button (with a pointer until first pressed), the
// countdown bar, the confirmation and extra-time popups, and the prize through the double gift.
// Content: content/challenge.json.

#include "connect/challenge/challenge_popups.h"
#include "connect/levels/level_generator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ly::game {

struct ChallengePopups {
    PopupConfirmChallenge* confirm = nullptr;
    PopupWantMoreTime* moreTime = nullptr;
};

// On the popup canvas with the other popups, before the popup manager takes them over.
ChallengePopups BuildChallengePopups(GameObject* popupCanvas);
// Returns the button's and bar's canvas, inactive.
GameObject* BuildTimeChallenge(Scene& scene, const ChallengePopups& popups, LevelGenerator& generator);

}  // namespace ly::game
