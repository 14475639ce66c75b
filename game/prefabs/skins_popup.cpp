/*
 * Builds the skins popup, with one row for each item the shop store holds at that moment.
 * BuildSkinsPopup sizes the card to the number of items, and AddSkinRow gives a row its
 * SkinRowView and a button. The view and the tap share one store, item and gold balance, so a
 * purchase acts on the same objects the row displays.
 */
#include "connect/skins/skin_purchase.h"
#include "connect/skins/skin_row_view.h"
#include "foundation/popup/popup.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"

namespace ly::game {

namespace {

// Adds no behaviour; it gives this popup a type of its own, apart from the other popups.
class PopupSkins : public Popup {};

constexpr float kRowHeight = 120;
constexpr float kRowGap = 12;
constexpr float kCardMargin = 10;  // between the card's edge and the rows

void AddSkinRow(GameObject* card, ShopItem& item, int index) {
    GameServices& services = Services();
    // Centre of the row below the card's top: -64, -184, -304 and so on.
    const float rowY = -kCardMargin - (kRowHeight - kRowGap) / 2 - index * kRowHeight;
    Place rowPlace{{0.5f, 1}, {0, rowY}, {520, kRowHeight - kRowGap}};
    GameObject* row = MakeNode(card, "Skin " + item.Id(), &rowPlace);
    Image* back = MakeImage(row, "Back", "", {{0.5f, 0.5f}, {}, rowPlace.size}, Color{1, 1, 1, 0.6f});
    back->raycastTarget = false;
    Image* avatar = MakeImage(row, "Avatar", "", {{0, 0.5f}, {60, 0}, {88, 88}});
    // The item's id is part of the text key, so a new item needs a text named "skin." plus its id.
    MakeLabel(row, "Name", Text("skin." + item.Id()), {{0, 0.5f}, {220, 0}, {206, 50}}, 30,
              Color::FromHex(0x6b4a2b))
        ->sizeGroup = "skins.name";
    const Vector2 buttonSize{170, 72};
    Button* button = MakeButton(row, "Choose", "pictures/ui/button_green.png", Text("button.use"),
                                {{1, 0.5f}, {-95, 0}, buttonSize});

    auto* view = row->AddComponent<SkinRowView>();
    view->store = services.shopStore;
    view->item = &item;
    view->gold = services.gold;
    view->avatarView = avatar;
    // Fetched before the price is built, as the price adds a label of its own under the same
    // button.
    view->buttonText = button->Owner().GetComponentInChildren<Label>(true);
    view->buttonText->sizeGroup = "skins.choose";
    GameObject* price = MakeNode(&button->Owner(), "Price");
    view->priceText = MakeCoinPrice(price, buttonSize.x, 42, 30);
    view->priceView = price;
    view->button = button;
    view->buttonImage = button->Owner().GetComponent<Image>();
    view->payableSprite = Sprite::Load("pictures/ui/button_green.png");
    view->unpayableSprite = Sprite::Load("pictures/ui/button_gray.png");
    view->inUseText = Text("button.in_use");
    view->useText = Text("button.use");

    ShopStore* store = services.shopStore;
    MoneyStoreObject* gold = services.gold;
    ToastEvent* toasts = services.toastEvent;
    // item is captured by reference and the rest as pointers, so the shop item must live as long
    // as the button. A choice that fails for lack of gold raises a toast; other outcomes say
    // nothing here.
    button->onClick.Bind([store, &item, gold, toasts] {
        if (ChooseSkin(*store, item, *gold) == SkinChoice::NotEnoughGold)
            toasts->InvokeEventShowToast(Text("toast.not_enough_gold"));
    });
}

}  // namespace

Popup* BuildSkinsPopup(GameObject* canvas) {
    const auto& items = Services().shopStore->Items();
    // The last row has no gap after it, hence the subtraction. Three items give 360 - 12 + 20 =
    // 368: the last row ends at 358, plus the margin of 10.
    const float rows = kRowHeight * static_cast<float>(items.size()) - kRowGap + 2 * kCardMargin;
    PopupFrame frame =
        MakePopupFrame(canvas, "PopupSkins", Text("skins.title"), {600, rows / kPanelCard.height});
    auto* popup = frame.root->AddComponent<PopupSkins>();
    for (size_t i = 0; i < items.size(); ++i) AddSkinRow(frame.card, *items[i], static_cast<int>(i));
    MakeButton(frame.panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
