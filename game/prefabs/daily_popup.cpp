/*
 * Builds the daily reward popup: its frame, one empty slot for each day, the buttons and the
 * message. The cards are not made here; the popup receives a card template along with the slots
 * and the item count, and the card's ItemView carries the parts that change from day to day. Taps
 * on a card go to its view, while the buttons of the frame call the popup directly.
 */
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/asset.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"
#include "rewards/daily/popup_daily_reward.h"
#include "shell/text/localized_texts.h"

namespace ly::game {

namespace {

// The size of both a card and its slot; the grid steps below are derived from it, so changing it
// moves the whole grid.
constexpr Vector2 kItemSize{130, 170};

// One day: a card with "Day N", the prize and its count; a glow behind today and its card gold,
// a check on a claimed day. The card is the button that claims it.
const Template& DayItemTemplate() {
    return AssetRegistry::Create<Template>("DailyRewardItem", [] {
        auto root = GameObject::Create("DailyRewardItem");
        root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, kItemSize);
        auto* view = root->AddComponent<ItemView>();
        view->dayXViewFormula = LocalizedTexts::Find("daily.day");
        GameObject* item = root.get();
        // Made before the card so that it lies behind it. At 210 by 230 against 130 by 170 it
        // shows 40 units at each side and 30 above and below. The list starts with this node, and
        // the card's gold face joins it below, so both can be switched together.
        view->bgHighLights = {&MakeImage(item, "Glow", "pictures/ui/glow.png", {{0.5f, 0.5f}, {}, {210, 230}},
                                         Color{1, 0.8f, 0.2f, 0.95f})
                                   ->Owner()};
        Button* card = MakeButton(item, "Card", "pictures/ui/tile.png", "", {{0.5f, 0.5f}, {}, kItemSize});
        // The click goes to the view on the same item, so the raw pointer lives as long as the
        // button that uses it.
        card->onClick.Bind([view] { view->Click(); });
        // Today's card turns gold above the tile's bottom edge.
        view->bgHighLights.push_back(&MakeImage(&card->Owner(), "Today", "pictures/ui/rounded_square.png",
                                                {{0.5f, 0.5f}, {0, 4}, {kItemSize.x - 10, kItemSize.y - 18}},
                                                Color::FromHex(0xffe49a))
                                          ->Owner());
        view->dayXView = MakeLabel(&card->Owner(), "Day", "", {{0.5f, 1}, {0, -24}, {120, 36}}, 26,
                                   Color::FromHex(0x6b4a2b));
        // Starts without a picture, as the prize differs from day to day. Keeping the aspect fits
        // any prize into the 70 by 70 square without stretching it.
        view->giftAvatar = MakeImage(&card->Owner(), "Avatar", "", {{0.5f, 0.5f}, {0, -4}, {70, 70}});
        view->giftAvatar->preserveAspect = true;
        view->countView = MakeLabel(&card->Owner(), "Count", "", {{0.5f, 0}, {0, 28}, {120, 38}}, 30,
                                    Color::FromHex(0xc75b00));
        // The last child of the card, so it draws over the prize and the count.
        view->checkMarkImage =
            &MakeImage(&card->Owner(), "Check", "pictures/icons/check.png", {{1, 0.5f}, {-24, -6}, {46, 46}})
                 ->Owner();
        return root;
    });
}

}  // namespace

PopupDailyReward* BuildDailyPopup(GameObject* canvas, const DailyContent& daily) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupDailyReward", Text("daily.title"), {660, 700});
    auto* popup = frame.root->AddComponent<PopupDailyReward>();
    popup->dailyRewardManager = daily.manager;
    popup->popupEvent = Services().popupEvent;
    popup->itemTemplate = &DayItemTemplate();
    popup->itemCount = daily.itemCount;
    // Four days above, the rest below.
    for (int k = 0; k < daily.itemCount; ++k) {
        // Each row is centred by its own number of cards. With seven days, k = 5 gives row 1,
        // column 1 and inRow 3.
        const int row = k / 4, column = k % 4,
                  inRow = row == 0 ? std::min(daily.itemCount, 4) : daily.itemCount - 4;
        // Measured from the row's middle in steps of 130 + 14 = 144. Four cards stand at -216,
        // -72, 72 and 216, three at -144, 0 and 144. A row lies 170 + 18 = 188 below the one
        // before it, so the first two are at -215 and -403.
        const float x = (column - (inRow - 1) / 2.f) * (kItemSize.x + 14);
        Place slot{{0.5f, 1}, {x, -215 - row * (kItemSize.y + 18)}, kItemSize};
        popup->itemSlots.push_back(MakeNode(frame.panel, "Day" + std::to_string(k + 1), &slot));
    }
    // Has the same place and size as the close button made below, so only one of the two can be
    // shown at a time. The popup is given both nodes to switch between them.
    popup->buttonReceive =
        &MakeButton(frame.panel, "Receive", "pictures/ui/button_green.png", Text("daily.receive"),
                    {{0.5f, 0}, {0, 95}, {300, 92}}, [popup] { popup->ClickReceive(); })
             ->Owner();
    // One line, shrunk in the longer languages, clear of the button below.
    popup->message = &MakeLabel(frame.panel, "Message", Text("daily.come_back"),
                                {{0.5f, 0}, {0, 172}, {560, 56}}, 28, Color::FromHex(0x6b4a2b), false)
                          ->Owner();
    popup->buttonClose =
        &MakeButton(frame.panel, "CloseDaily", "pictures/ui/button_blue.png", Text("button.close"),
                    {{0.5f, 0}, {0, 95}, {300, 92}}, [popup] { popup->Close(); })
             ->Owner();
    // The popup gets no pointer to this one, so it stays whichever of the two lower buttons is
    // showing.
    MakeButton(frame.panel, "CloseDailyCorner", "pictures/ui/button_close.png", "",
               {{1, 1}, {-30, -30}, {72, 72}}, [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
