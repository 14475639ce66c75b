/*
 * Keeps nothing between calls: each call looks the four texts up again, giving whatever game::Text
 * returns then.
 */
#include "game/app/advert_texts.h"

#include "game/game_services.h"

namespace ly::app {

AdvertOverlayTexts LocalisedAdvertTexts() {
    return {.title = game::Text("advert.title"),
            .countdown = game::Text("advert.countdown"),
            .skip = game::Text("advert.skip"),
            .close = game::Text("advert.close")};
}

}  // namespace ly::app
