/*
 * Builds the plain gift popup and the one whose prize can be doubled by watching an advert. Both
 * start from the same frame function, which makes the picture and the count, and then add their
 * own buttons. In the second, a click asks ButtonReward for the advert, and its callbacks either
 * close the popup with the doubled prize or show a toast.
 */
#include "foundation/popup/gift_popups.h"

#include "ads_analytics/button_reward.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "rewards/gifts/popup_gift.h"
#include "rewards/gifts/popup_gift_double.h"

namespace ly::game {

namespace {

// The title, the prize's picture and its count: what both gift popups show.
template <typename P>
P* BuildGiftFrame(GameObject* canvas, std::string_view name, Vector2 panelSize) {
    // P must be a component with the avatar and count fields set below; they are the only things
    // the two popups need to have in common here.
    PopupFrame frame = MakePopupFrame(canvas, std::string(name), Text("gift.title"), panelSize);
    auto* popup = frame.root->AddComponent<P>();
    popup->avatarGold = Sprite::Load("pictures/icons/coin.png");
    popup->avatarHeart = Sprite::Load("pictures/icons/heart.png");
    MakeImage(frame.panel, "Glow", "pictures/ui/glow.png", {{0.5f, 1}, {0, -240}, {260, 260}},
              Color{1, 0.85f, 0.3f, 0.8f});
    // Centred on the glow and made after it, so the prize stands in front of the light.
    popup->avatarView = MakeImage(frame.panel, "Avatar", "", {{0.5f, 1}, {0, -240}, {150, 150}});
    popup->avatarView->preserveAspect = true;
    popup->countView =
        MakeLabel(frame.panel, "Count", "", {{0.5f, 1}, {0, -370}, {400, 70}}, 56, Color::FromHex(0xe8a317));
    popup->countView->outline = true;
    return popup;
}

}  // namespace

void BuildGiftPopups(GameObject* canvas) {
    auto* gift = BuildGiftFrame<PopupGift>(canvas, kPopupGiftName, {560, 560});
    // The frame function returns only the popup, so the panel is found as the avatar's parent.
    // This holds as long as the avatar is a direct child of the panel.
    GameObject* giftPanel = gift->avatarView->Owner().Parent();
    MakeButton(giftPanel, "Collect", "pictures/ui/button_green.png", Text("button.collect"),
               {{0.5f, 0}, {0, 90}, {280, 88}}, [gift] { gift->Close(); });

    GameServices& services = Services();
    auto* giftDouble = BuildGiftFrame<PopupGiftDouble>(canvas, kPopupGiftDoubleName, {600, 680});
    giftDouble->popupEvent = services.popupEvent;
    GameObject* panel = giftDouble->avatarView->Owner().Parent();
    Button* twice = MakeButton(panel, "Double", "pictures/ui/button_orange.png", Text("gift.double"),
                               {{0.5f, 0}, {0, 190}, {380, 88}});
    AddAdvertBadge(*twice);
    auto* reward = twice->Owner().AddComponent<ButtonReward>();
    reward->adsManager = services.adsManager;
    twice->onClick.Bind([reward] { reward->ShowReward(); });
    // Only a successful advert leads to CloseDouble; a plain click on the button closes nothing.
    reward->onRewardSuccess.Bind([giftDouble] { giftDouble->CloseDouble(); });
    ToastEvent* toasts = services.toastEvent;
    // The popup is left open when the advert cannot be shown, so the player can still choose the
    // other button.
    reward->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    MakeButton(panel, "NoThanks", "pictures/ui/button_gray.png", Text("gift.no_thanks"),
               {{0.5f, 0}, {0, 95}, {280, 80}}, [giftDouble] { giftDouble->Close(); });
}

}  // namespace ly::game
