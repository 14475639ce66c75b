/*
 * Builds the popup that asks for a rating: a row of decorative stars, a message and two buttons.
 * The stars take no clicks of their own; the answer is given by the buttons alone.
 */
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "rewards/rate_share/popup_rate.h"

namespace ly::game {

PopupRate* BuildRatePopup(GameObject* canvas, RateConfig* rate) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupRate", Text("rate.title"), {640, 560});
    auto* popup = frame.root->AddComponent<PopupRate>();
    popup->dataStore.objTarget = Services().store;
    // The index is centred on the middle star: i = 0 gives x = -184, i = 2 gives 0 and i = 4 gives
    // 184. The middle one is also offset by 12, to y = -187 instead of -175.
    for (int i = 0; i < 5; ++i)
        MakeImage(frame.panel, "Star" + std::to_string(i), "pictures/icons/star_glowing.png",
                  {{0.5f, 1}, {(i - 2) * 92.f, -175 - (i == 2 ? 12.f : 0)}, {84, 84}});
    Label* message = MakeLabel(frame.panel, "Message", Text("rate.message"),
                               {{0.5f, 0.5f}, {0, -10}, {500, 110}}, 32, Color::FromHex(0x6b4a2b), false);
    message->wrap = true;
    message->shrinkToFit = false;
    MakeButton(frame.panel, "RateNow", "pictures/ui/button_green.png", Text("rate.now"),
               {{0.5f, 0}, {135, 95}, {250, 88}}, [popup, rate] {
                   // The popup handles the answer first, and then the link opens. rate is held as
                   // a plain pointer, so it must outlive the popup.
                   popup->ClickRate();
                   rate->OpenRateLink();
               });
    MakeButton(frame.panel, "RateLater", "pictures/ui/button_gray.png", Text("rate.later"),
               {{0.5f, 0}, {-135, 95}, {250, 88}}, [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
