/*
 * Builds the yard's popups on one canvas and connects them to the game. Each builder makes a
 * frame, puts the popup component on its root, and fills the component's fields with the views it
 * has just made, the stores from Services() and the data from the wiring. Buttons reach their
 * popup through handlers that capture its pointer. The lists get a template for their rows and a
 * parent node, whose GridLayout places whatever rows are active. Fields are set after the
 * component is added, so the canvas should still be inactive while this runs, as MakeCanvas leaves
 * it.
 */
#include "game/yard/pet_popups.h"

#include "ads_analytics/button_reward.h"
#include "game/game_services.h"
#include "game/ui/grid_layout.h"
#include "game/ui/ui_factory.h"
#include "pets/eggs/popup_shop_egg.h"
#include "pets/food/popup_shop_food.h"
#include "pets/kinds/popup_sell_pet.h"
#include "pets/offline/popup_offline_earning.h"
#include "pets/popup/popup_pet.h"
#include "pets/yard/yard_parts.h"
#include "platform/engine.h"
#include "rewards/reminders/notification_controller.h"
#include "shell/text/text_format.h"

namespace ly::game {
namespace {

// For text on the light card and rows; MakeLabel's default white is kept for buttons and titles.
const Color kBrown = Color::FromHex(0x6b4a2b);

// A row starts without a parent and is owned by the returned pointer, which the template factories
// pass on. In a list laid out by GridLayout, the anchors, position and size given here are
// replaced by those of the cell.
std::unique_ptr<GameObject> RowRoot(const std::string& name, Vector2 size) {
    auto root = GameObject::Create(name);
    root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, size);
    return root;
}

// The button is 72 wide with its centre 30 units inside the corner, so it sticks out 6 units past
// the panel's top and right edges.
void AddCloseButton(GameObject* panel, Popup* popup) {
    MakeButton(panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
}

// A price button: the coin and price while payable, greyed out while not.
ButtonBuyView* MakePriceButton(GameObject* parent, const Place& place) {
    GameServices& services = Services();
    GameObject* node = MakeNode(parent, "Buy", &place);
    auto* buy = node->AddComponent<ButtonBuyView>();
    buy->goldStore = services.gold;
    // The two faces share one place and size, and the view receives both as groups to choose
    // between. The green one passes its click to the view, which is why the view is created before
    // its buttons.
    Button* active = MakeButton(node, "Active", "pictures/ui/button_green.png", "",
                                {{0.5f, 0.5f}, {}, place.size}, [buy] { buy->OnClick(); });
    // A tap on the grey face buys nothing; it explains why with a toast. The toast event is looked
    // up at the tap, not while building.
    Button* inactive =
        MakeButton(node, "Inactive", "pictures/ui/button_gray.png", "", {{0.5f, 0.5f}, {}, place.size}, [] {
            ToastEvent* toasts = Services().toastEvent;
            toasts->InvokeEventShowToast(Text("toast.not_enough_gold"));
        });
    // Each face has its own coin and label, so both labels go into costView and the price can be
    // right on whichever face is showing.
    for (Button* button : {active, inactive}) {
        Label* cost = MakeCoinPrice(&button->Owner(), place.size.x, 44, 34);
        buy->costView.push_back(cost);
    }
    buy->groupActive = &active->Owner();
    buy->groupInactive = &inactive->Owner();
    return buy;
}

// The tutorial flag is captured as a pointer, so the object behind it must live as long as rows
// can still be made or used.
const Template& EggRowTemplate(SavedDataBoolObject* passedTutorial) {
    return AssetRegistry::Create<Template>("EggShopRow", [passedTutorial] {
        auto root = RowRoot("EggShopRow", {560, 150});
        auto* row = root->AddComponent<ShopEgg::ItemView>();
        Image* back = MakeImage(root.get(), "Back", "", {{0.5f, 0.5f}, {}, {560, 140}}, Color{1, 1, 1, 0.7f});
        back->raycastTarget = false;
        row->avatarView = MakeImage(root.get(), "Avatar", "", {{0, 0.5f}, {75, 0}, {110, 110}});
        row->nameView = MakeLabel(root.get(), "Name", "", {{0, 0.5f}, {255, 22}, {230, 46}}, 32, kBrown);
        // Names in one size group shrink together, so one long translation makes the whole column
        // smaller instead of leaving rows of uneven size.
        row->nameView->sizeGroup = "egg_shop.name";
        row->timeView =
            MakeLabel(root.get(), "Time", "", {{0, 0.5f}, {255, -26}, {230, 40}}, 26, kBrown, false);
        MakeImage(root.get(), "Clock", "pictures/icons/hourglass.png", {{0, 0.5f}, {150, -26}, {34, 34}});
        // The button covers 370 to 550 of the row's 560 units, starting exactly where the name's
        // box ends. Widening either makes them overlap.
        row->buttonBuyView = MakePriceButton(root.get(), {{1, 0.5f}, {-100, 0}, {180, 76}});
        Label* pointer = MakeLabel(root.get(), "BuyHere", Text("yard.tap_here"),
                                   {{1, 0.5f}, {-100, 56}, {180, 30}}, 24, Color::FromHex(0xd84315));
        auto* hint = root->AddComponent<TutorialClickToBuyEggView>();
        hint->tutView = &pointer->Owner();
        hint->passedTutorial = passedTutorial;
        hint->petDataStore = Services().petContent->pets;
        hint->buttonBuy = row->buttonBuyView;
        // A second handler on a click that MakePriceButton has already bound to the purchase, so
        // it relies on Bind keeping the first one. It sits on the green face alone: a tap on the
        // grey face does not count as passing the tutorial.
        row->buttonBuyView->groupActive->GetComponent<Button>()->onClick.Bind(
            [hint] { hint->OnPassedTut(); });
        // Made inactive: the shop sets a row's price before it shows, so its pointer knows the price.
        root->SetActive(false);
        return root;
    });
}

PopupShopEgg* BuildEggShop(GameObject* canvas, const YardPopupWiring& wiring) {
    GameServices& services = Services();
    // The four rows stand on the panel's card, 10 units inside its edges.
    constexpr float kRowsHeight = 4 * 150 + 3 * 12, kInside = 10;
    // The height comes from the contents: 110 above the card, 636 of rows, 10 inside at each end
    // and 37 below make 803. A fifth egg would need kRowsHeight to grow, since GridLayout neither
    // scrolls nor clips.
    PopupFrame frame =
        MakeTallPopupFrame(canvas, "PopupShopEgg", Text("yard.egg_shop"),
                           {660, kTallPanelCardTop + kRowsHeight + 2 * kInside + kTallPanelCardBottom});
    auto* popup = frame.root->AddComponent<PopupShopEgg>();
    // The list's centre is 438 below the panel's top, so the rows run from 120 to 756 and end 47
    // above the bottom: the card's 37 and the 10 inside it.
    Place listPlace{{0.5f, 1}, {0, -(kTallPanelCardTop + kInside + kRowsHeight / 2)}, {560, kRowsHeight}};
    GameObject* list = MakeNode(frame.panel, "Rows", &listPlace);
    auto* layout = list->AddComponent<GridLayout>();
    layout->cellSize = {560, 150};
    layout->spacing = {0, 12};
    // The popup keeps the address of the template, so this depends on the registry's reference
    // staying valid after the call.
    popup->template_ = &EggRowTemplate(wiring.passedTutorialBuyEggInShop);
    popup->templateParent = list;
    popup->data = wiring.content->eggs;
    popup->gold = services.gold;
    popup->heart = services.heart;
    AddCloseButton(frame.panel, popup);
    return popup;
}

const Template& WishPetTemplate() {
    return AssetRegistry::Create<Template>("WishPet", [] {
        auto root = RowRoot("WishPet", {44, 44});
        auto* item = root->AddComponent<WishPetItem>();
        // The picture sits on the root itself, so when GridLayout sizes the root to its cell the
        // picture is sized with it.
        item->avatarView = root->AddComponent<Image>();
        item->avatarView->raycastTarget = false;
        return root;
    });
}

const Template& FoodRowTemplate(const YardPopupWiring& wiring) {
    // The factory captures a copy, so it does not depend on the caller's wiring still being there
    // when it runs.
    YardPopupWiring copy = wiring;
    return AssetRegistry::Create<Template>("FoodShopRow", [copy] {
        auto root = RowRoot("FoodShopRow", {580, 84});
        auto* row = root->AddComponent<ShopFood::ItemView>();
        Image* normal =
            MakeImage(root.get(), "Normal", "", {{0.5f, 0.5f}, {}, {580, 80}}, Color{1, 1, 1, 0.7f});
        Image* high =
            MakeImage(root.get(), "HighLight", "", {{0.5f, 0.5f}, {}, {580, 80}}, Color::FromHex(0xffd27a));
        // Both backs cover the same area and are handed over as objects, so that each can be shown
        // or hidden by itself.
        row->bgNormal = &normal->Owner();
        row->bgHighLight = &high->Owner();
        row->avatarView = MakeImage(root.get(), "Avatar", "", {{0, 0.5f}, {50, 0}, {70, 70}});
        row->nameView = MakeLabel(root.get(), "Name", "", {{0, 0.5f}, {150, 16}, {120, 40}}, 28, kBrown);
        row->nameView->sizeGroup = "food_shop.name";
        row->ownedView =
            MakeLabel(root.get(), "Owned", "", {{0, 0.5f}, {150, -22}, {120, 34}}, 26, kBrown, false);
        // The strip is 190 wide, enough for four cells of 44 with three gaps of 4, which is 188.
        // It ends at 405, 10 units before the buy button.
        Place wishPlace{{0, 0.5f}, {310, 0}, {190, 50}};
        GameObject* wishes = MakeNode(root.get(), "Wishes", &wishPlace);
        auto* wishLayout = wishes->AddComponent<GridLayout>();
        wishLayout->columns = 4;
        wishLayout->cellSize = {44, 44};
        wishLayout->spacing = {4, 0};
        auto* wishList = wishes->AddComponent<WishListView>();
        wishList->template_ = &WishPetTemplate();
        wishList->templateParent = wishes;
        wishList->maxCount = copy.content->yard.wishPicturesShown;
        // The label is a child of the node being laid out, so while active it takes a cell like
        // any picture. With four columns, a fifth active child would start a second row 44 units
        // lower, outside this strip, so the pictures shown and this label should come to four at
        // most.
        wishList->itemPlusText = MakeLabel(wishes, "Plus", "", {{0.5f, 0.5f}, {}, {44, 44}}, 26, kBrown);
        wishList->itemPlus = &wishList->itemPlusText->Owner();
        row->wishListView = wishList;
        row->petAreaViewInstance = copy.petAreaViewInstance;
        row->buttonBuyView = MakePriceButton(root.get(), {{1, 0.5f}, {-85, 0}, {160, 70}});
        row->completedTutorialBuyFood = copy.completedTutorialBuyFood;
        // The pointer's box reaches 63 units above the row's centre, 21 beyond its upper edge.
        // Between rows it therefore overlaps the row above, and over the first row it fits in the
        // 30 units of kTopRoom.
        Label* pointer = MakeLabel(root.get(), "BuyHere", Text("yard.tap_here"),
                                   {{1, 0.5f}, {-85, 48}, {150, 30}}, 24, Color::FromHex(0xd84315));
        row->tutorialView = &pointer->Owner();
        // The same object that the per-tap button in BuildFoodShop has as its target; this is how
        // the amount chosen there reaches the rows.
        row->buyMultipleTimeValue = copy.buyMultipleTimeValue;
        return root;
    });
}

PopupShopFood* BuildFoodShop(GameObject* canvas, const YardPopupWiring& wiring) {
    GameServices& services = Services();
    // The eight rows stand on the panel's card between its top and the two buttons at its foot.
    // The first row's pointer stands above the row, on the card too.
    constexpr float kRowsHeight = 700, kTopRoom = 30, kButtonsY = 92;  // the buttons' centre above the bottom
    PopupFrame frame = MakeTallPopupFrame(canvas, "PopupShopFood", Text("yard.food_shop"), {680, 980});
    auto* popup = frame.root->AddComponent<PopupShopFood>();
    // Eight rows of 84 with seven gaps of 4 make the 700. They run from 140 to 840 below the top
    // of the 980 panel, and the buttons' upper edge is at 853, so 13 units remain. A ninth row
    // would run into the buttons.
    Place listPlace{{0.5f, 1}, {0, -(kTallPanelCardTop + kTopRoom + kRowsHeight / 2)}, {580, kRowsHeight}};
    GameObject* list = MakeNode(frame.panel, "Rows", &listPlace);
    auto* layout = list->AddComponent<GridLayout>();
    layout->cellSize = {580, 84};
    layout->spacing = {0, 4};
    popup->template_ = &FoodRowTemplate(wiring);
    popup->templateParent = list;
    popup->data = wiring.content->foods;
    popup->gold = services.gold;

    // Made without a handler, because the component that the click calls is added to the finished
    // button; the click is bound below. The empty text also means MakeButton adds no label, and
    // the amount gets one of its own.
    auto* perTap = MakeButton(frame.panel, "PerTap", "pictures/ui/button_blue.png", "",
                              {{0, 0}, {125, kButtonsY}, {170, 70}})
                       ->Owner()
                       .AddComponent<BuyFoodMultipleTimeView>();
    perTap->options = wiring.content->yard.foodOptions;
    perTap->target = wiring.buyMultipleTimeValue;
    perTap->valueView = MakeLabel(&perTap->Owner(), "Value", "", {{0.5f, 0.5f}, {}, {150, 56}}, 36);
    perTap->Owner().GetComponent<Button>()->onClick.Bind([perTap] { perTap->ChangeOption(); });

    // The click does no more than ask for the advert. The food is filled from onRewardSuccess, and
    // an advert that cannot open ends in a toast, so FullFood must not be bound to the click
    // itself. The time travel and offline popups follow the same pattern.
    Button* full = MakeButton(frame.panel, "FullFood", "pictures/ui/button_orange.png",
                              Text("yard.full_food"), {{1, 0}, {-210, kButtonsY}, {330, 70}});
    AddAdvertBadge(*full);
    auto* reward = full->Owner().AddComponent<ButtonReward>();
    reward->adsManager = services.adsManager;
    full->onClick.Bind([reward] { reward->ShowReward(); });
    reward->onRewardSuccess.Bind([popup] { popup->FullFood(); });
    // Fetched while building and captured as a pointer, so the toast event must exist before this
    // popup and outlive it.
    ToastEvent* toasts = services.toastEvent;
    reward->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    AddCloseButton(frame.panel, popup);
    return popup;
}

const Template& PetRowTemplate() {
    return AssetRegistry::Create<Template>("PetListRow", [] {
        // The list's cells are 122, so GridLayout makes the root slightly larger than this, while
        // the highlight inside stays at 120.
        auto root = RowRoot("PetListRow", {120, 120});
        auto* row = root->AddComponent<Ui::PopupPet::ItemView>();
        // The row's one tap target. The pictures made below with MakeImage let taps through, so a
        // tap anywhere on the cell lands on the root.
        auto* hit = root->AddComponent<Image>();
        hit->color = Color{1, 1, 1, 0.6f};
        hit->raycastTarget = true;
        Image* high =
            MakeImage(root.get(), "HighLight", "", {{0.5f, 0.5f}, {}, {120, 120}}, Color::FromHex(0xffc94d));
        row->highLightView = &high->Owner();
        // The locked picture lies in the same place but is tinted black at just over half opacity,
        // so a kind not yet owned can be shown as a shadow of itself.
        row->avatarUnlocked = MakeImage(root.get(), "Unlocked", "", {{0.5f, 0.5f}, {}, {96, 96}});
        row->avatarLocked =
            MakeImage(root.get(), "Locked", "", {{0.5f, 0.5f}, {}, {96, 96}}, Color{0, 0, 0, 0.55f});
        return root;
    });
}

// The chosen kind on top of the card: its picture at the left; its name, stars, heart rate, drop
// size and egg beside it; the number owned with the sell button along the bottom.
constexpr float kPetInfoHeight = 320;
// Comes to 530. The width of four columns is the same, which leaves 15 units on either side in the
// 560 wide list.
constexpr float kPetGridHeight = 4 * 122 + 3 * 14;  // four rows of four kinds
constexpr float kPetCardGap = 14;

// Fills the area above the grid. Positions are measured from the node's top-left corner, except
// for the row of owned pets, which hangs from the bottom edge. The views start empty, and the
// content's egg data goes along so that the egg a kind hatches from can be looked up.
InfoView* BuildInfoView(GameObject* panel, const YardPopupWiring& wiring) {
    Place infoPlace{
        {0.5f, 1}, {0, -(kTallPanelCardTop + kPetCardGap + kPetInfoHeight / 2)}, {560, kPetInfoHeight}};
    GameObject* node = MakeNode(panel, "Info", &infoPlace);
    auto* info = node->AddComponent<InfoView>();
    const Place avatarPlace{{0, 1}, {110, -130}, {180, 180}};
    info->avatarUnlockedView = MakeImage(node, "Unlocked", "", avatarPlace);
    info->avatarLockedView = MakeImage(node, "Locked", "", avatarPlace, Color{0, 0, 0, 0.55f});
    // The column beside the picture, every line starting at its left edge.
    constexpr float kColumn = 222;
    info->nameView = MakeLabel(node, "Name", "", {{0, 1}, {kColumn + 165, -36}, {330, 56}}, 40, kBrown);
    info->nameView->alignment = TextAlignment::MiddleLeft;
    Place starsPlace{{0, 1}, {kColumn + 86, -86}, {200, 40}};
    GameObject* stars = MakeNode(node, "Stars", &starsPlace);
    // The centres lie at -66, -22, 22 and 66 from the middle of the strip, which is at 308. The
    // first star thus begins at 308 - 66 - 20 = 222, the column's left edge, although the strip
    // itself begins at 208.
    for (int i = 0; i < 4; ++i)
        MakeImage(stars, "Star" + std::to_string(i), "pictures/icons/star.png",
                  {{0.5f, 0.5f}, {-66 + 44.f * i, 0}, {40, 40}});
    info->petStarView = stars->AddComponent<PetStarView>();
    // The text begins 46 units into the column, leaving room for the 36 wide heart and a gap of
    // 10. The drop line has no icon but keeps the same indent. What is returned is the formatting
    // view, not the label, because the number has to be put into a translated sentence.
    auto rateLine = [node](const std::string& name, float y, const std::string& format) {
        Label* line =
            MakeLabel(node, name, "", {{0, 1}, {kColumn + 46 + 142, y}, {284, 36}}, 26, kBrown, false);
        line->alignment = TextAlignment::MiddleLeft;
        auto* view = line->Owner().AddComponent<TextFormatView>();
        view->format = format;
        view->textView = line;
        return view;
    };
    MakeImage(node, "HeartIcon", "pictures/icons/heart.png", {{0, 1}, {kColumn + 18, -130}, {36, 36}});
    info->heartView = rateLine("Hearts", -130, Text("pet.hearts_per_minute"));
    info->dropView = rateLine("Drop", -168, Text("pet.hearts_per_drop"));
    Label* eggFrom = MakeLabel(node, "EggFrom", Text("pet.hatches_from"),
                               {{0, 1}, {kColumn + 110, -212}, {220, 40}}, 26, kBrown, false);
    eggFrom->alignment = TextAlignment::MiddleLeft;
    info->eggView = MakeImage(node, "Egg", "", {{0, 1}, {490, -212}, {56, 56}});
    info->eggDataStore = wiring.content->eggs;
    Place ownedPlace{{0.5f, 0}, {0, 36}, {560, 70}};
    // The count, its caption and the sell button share this parent, so switching it off hides all
    // three at once.
    info->ownedArea = MakeNode(node, "Owned", &ownedPlace);
    info->ownedValueView =
        MakeLabel(info->ownedArea, "Count", "", {{0, 0.5f}, {150, 0}, {260, 50}}, 32, kBrown);
    MakeLabel(info->ownedArea, "OwnedText", Text("pet.owned"), {{0, 0.5f}, {60, 0}, {110, 50}}, 30, kBrown,
              false);
    MakeButton(info->ownedArea, "Sell", "pictures/ui/button_red.png", Text("pet.sell"),
               {{1, 0.5f}, {-100, 0}, {180, 70}}, [info] { info->PressSell(); });
    info->popupEvent = Services().popupEvent;
    return info;
}

PopupPet* BuildPetPopup(GameObject* canvas, const YardPopupWiring& wiring) {
    // The grid begins at 110 + 14 + 320 + 14 = 458, and the whole panel is 458 + 530 + 14 + 37 =
    // 1039 high. Both follow from the constants above, so a change to the info area or the grid
    // moves everything below it; the total has to stay within the 1280 of the layout.
    constexpr float kGridTop = kTallPanelCardTop + kPetCardGap + kPetInfoHeight + kPetCardGap;
    constexpr float kHeight = kGridTop + kPetGridHeight + kPetCardGap + kTallPanelCardBottom;
    PopupFrame frame = MakeTallPopupFrame(canvas, "PopupPet", Text("yard.pets"), {640, kHeight});
    auto* popup = frame.root->AddComponent<PopupPet>();
    popup->petDataStore = wiring.content->pets;
    popup->infoView = BuildInfoView(frame.panel, wiring);
    // The list is exactly as high as its four rows. GridLayout counts from the node's top edge, so
    // with a taller node the rows would start higher than kGridTop unless its centre moved too.
    Place listPlace{{0.5f, 1}, {0, -(kGridTop + kPetGridHeight / 2)}, {560, kPetGridHeight}};
    GameObject* list = MakeNode(frame.panel, "Kinds", &listPlace);
    auto* layout = list->AddComponent<GridLayout>();
    layout->columns = 4;
    layout->cellSize = {122, 122};
    layout->spacing = {14, 14};
    popup->itemView = &PetRowTemplate();
    popup->itemParent = list;
    AddCloseButton(frame.panel, popup);
    return popup;
}

// Returns nothing: this is the one popup here that YardPopups holds no pointer to, so other code
// has to reach it some other way.
void BuildSellPopup(GameObject* canvas) {
    GameServices& services = Services();
    PopupFrame frame = MakePopupFrame(canvas, "PopupSellPet", Text("pet.sell_title"), {560, 620});
    auto* popup = frame.root->AddComponent<PopupSellPet>();
    popup->avatarPetView = MakeImage(frame.panel, "Avatar", "", {{0.5f, 1}, {0, -210}, {170, 170}});
    // Two pairs of icon and amount on one line: gold from -198 to -20, hearts from 32 to 210. The
    // icons end 2 units before the amounts' boxes, so a wider box needs its centre moved as well.
    MakeImage(frame.panel, "Coin", "pictures/icons/coin.png", {{0.5f, 1}, {-170, -350}, {56, 56}});
    popup->goldValue = MakeLabel(frame.panel, "Gold", "", {{0.5f, 1}, {-80, -350}, {120, 50}}, 38, kBrown);
    MakeImage(frame.panel, "Heart", "pictures/icons/heart.png", {{0.5f, 1}, {60, -350}, {56, 56}});
    popup->heartValue = MakeLabel(frame.panel, "Hearts", "", {{0.5f, 1}, {150, -350}, {120, 50}}, 38, kBrown);
    // The sale touches both currencies, so it needs both stores besides the two labels.
    popup->popupEvent = services.popupEvent;
    popup->goldStore = services.gold;
    popup->heartStore = services.heart;
    MakeButton(frame.panel, "Sell", "pictures/ui/button_red.png", Text("pet.sell"),
               {{0.5f, 0}, {0, 90}, {260, 84}}, [popup] { popup->ClickSell(); });
    AddCloseButton(frame.panel, popup);
}

PopupTimeTravel* BuildTimeTravelPopup(GameObject* canvas, const YardPopupWiring& wiring) {
    GameServices& services = Services();
    PopupFrame frame = MakePopupFrame(canvas, "PopupTimeTravel", Text("yard.time_travel"), {560, 560});
    auto* popup = frame.root->AddComponent<PopupTimeTravel>();
    popup->petAreaViewInstance = wiring.petAreaViewInstance;
    // The length of the skip is a setting of the content; the label below starts empty and is left
    // for the popup to fill.
    popup->skipSeconds = wiring.content->yard.timeSkipSeconds;
    MakeImage(frame.panel, "Hourglass", "pictures/icons/hourglass.png", {{0.5f, 1}, {0, -200}, {130, 130}});
    MakeLabel(frame.panel, "Message", Text("yard.time_travel_message"), {{0.5f, 1}, {0, -310}, {480, 50}}, 28,
              kBrown, false);
    popup->secondView =
        MakeLabel(frame.panel, "Skip", "", {{0.5f, 1}, {0, -370}, {300, 60}}, 46, Color::FromHex(0xe8a317));
    popup->secondView->outline = true;
    // No handler yet: the click needs the ButtonReward, which can be added only once the button
    // exists.
    Button* watch = MakeButton(frame.panel, "Watch", "pictures/ui/button_orange.png", Text("button.watch_ad"),
                               {{0.5f, 0}, {0, 85}, {340, 84}});
    AddAdvertBadge(*watch);
    auto* reward = watch->Owner().AddComponent<ButtonReward>();
    reward->adsManager = services.adsManager;
    watch->onClick.Bind([reward] { reward->ShowReward(); });
    // The one place here that calls OnWatchedAds, so closing the popup or failing to open the
    // advert does not skip any time.
    reward->onRewardSuccess.Bind([popup] { popup->OnWatchedAds(); });
    ToastEvent* toasts = services.toastEvent;
    reward->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    AddCloseButton(frame.panel, popup);
    return popup;
}

// Has no cross in the corner. The player leaves through "Take", which closes the popup as it is,
// or through "Double", which ends in CloseDouble after the advert.
PopupOfflineEarning* BuildOfflinePopup(GameObject* canvas) {
    GameServices& services = Services();
    PopupFrame frame = MakePopupFrame(canvas, "PopupOfflineEarning", Text("offline.title"), {600, 740});
    auto* popup = frame.root->AddComponent<PopupOfflineEarning>();
    popup->popupEvent = services.popupEvent;
    // Two lines, on the card: no language says this in one line of the popup's width.
    MakeLabel(frame.panel, "Message", Text("offline.message"), {{0.5f, 1}, {0, -188}, {520, 76}}, 28, kBrown,
              false)
        ->wrap = true;
    popup->avatarView = MakeImage(frame.panel, "Avatar", "pictures/icons/heart_sparkling.png",
                                  {{0.5f, 1}, {0, -306}, {140, 140}});
    popup->countView =
        MakeLabel(frame.panel, "Count", "", {{0.5f, 1}, {0, -412}, {400, 64}}, 56, Color::FromHex(0xe84a6f));
    popup->countView->outline = true;
    // The upper of two stacked buttons: it covers 146 to 234 above the panel's bottom and "Take"
    // 55 to 135, so 11 units separate them.
    Button* twice = MakeButton(frame.panel, "Double", "pictures/ui/button_orange.png", Text("gift.double"),
                               {{0.5f, 0}, {0, 190}, {380, 88}});
    AddAdvertBadge(*twice);
    auto* reward = twice->Owner().AddComponent<ButtonReward>();
    reward->adsManager = services.adsManager;
    twice->onClick.Bind([reward] { reward->ShowReward(); });
    // Bound to the advert's success and not to the click, so a failed advert leaves the popup open
    // with "Take" still available.
    reward->onRewardSuccess.Bind([popup] { popup->CloseDouble(); });
    ToastEvent* toasts = services.toastEvent;
    reward->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    MakeButton(frame.panel, "Take", "pictures/ui/button_green.png", Text("button.collect"),
               {{0.5f, 0}, {0, 95}, {280, 80}}, [popup] { popup->Close(); });
    return popup;
}

PopupRequestNotification* BuildRequestNotificationPopup(GameObject* canvas) {
    PopupFrame frame =
        MakePopupFrame(canvas, "PopupRequestNotification", Text("notify.ask_title"), {580, 560});
    auto* popup = frame.root->AddComponent<PopupRequestNotification>();
    MakeImage(frame.panel, "Bell", "pictures/icons/calendar.png", {{0.5f, 1}, {0, -200}, {120, 120}});
    Label* message = MakeLabel(frame.panel, "Message", Text("notify.ask_message"),
                               {{0.5f, 1}, {0, -330}, {500, 120}}, 28, kBrown, false);
    // The message wraps and keeps its size of 28, unlike other labels, which shrink by default. A
    // longer translation needs a higher box, and there are 43 units free between this one and the
    // button.
    message->wrap = true;
    message->shrinkToFit = false;
    // The button does nothing but close the popup, and there is no cross, so whatever should
    // follow the player's answer has to hang on the closing.
    MakeButton(frame.panel, "Ok", "pictures/ui/button_green.png", Text("button.ok"),
               {{0.5f, 0}, {0, 85}, {260, 84}}, [popup] { popup->Close(); });
    return popup;
}

}  // namespace

// Must run after the services are filled in, since the builders copy pointers out of them. The
// wiring itself may go away after the call, as its members are copied into the popups and the row
// factories, but the objects they point to have to outlive the canvas.
YardPopups BuildYardPopups(GameObject* canvas, const YardPopupWiring& wiring) {
    YardPopups popups;
    popups.eggShop = BuildEggShop(canvas, wiring);
    popups.foodShop = BuildFoodShop(canvas, wiring);
    popups.pets = BuildPetPopup(canvas, wiring);
    // Built along with the others though nothing is kept of it: the sell button in the pet popup's
    // info area needs it on the canvas.
    BuildSellPopup(canvas);
    popups.timeTravel = BuildTimeTravelPopup(canvas, wiring);
    popups.offline = BuildOfflinePopup(canvas);
    popups.requestNotification = BuildRequestNotificationPopup(canvas);
    return popups;
}

}  // namespace ly::game
