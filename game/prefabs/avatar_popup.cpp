/*
 * Builds the avatar picker: a popup whose panel is sized from the avatar store's count, holding a
 * scrollless grid of four columns. BuildAvatarPopup works out the height before making the frame,
 * then gives the list view the store and a template whose factory is MakeAvatarItem. Each item
 * wires its own view to the shared services, and taps go from its button to that view, which
 * reports back through bound callbacks.
 */
#include <algorithm>

#include "game/game_services.h"
#include "game/online_content.h"
#include "game/prefabs/online_prefabs.h"
#include "game/ui/ui_factory.h"
#include "platform/engine.h"
#include "online/avatars/list_avatar_view.h"

namespace ly::game {

namespace {

constexpr Vector2 kCell{124, 124};
constexpr int kColumns = 4;

// One avatar: its picture in a ring, with a tick when worn and a padlock with an advert when locked.
std::unique_ptr<GameObject> MakeAvatarItem() {
    GameServices& services = Services();
    OnlineContent& online = Online();
    auto item = GameObject::Create("AvatarItem");
    item->AddComponent<RectTransform>()->Place({0.5f, 1}, {}, kCell);
    Image* back = MakeImage(item.get(), "Back", "", {{0.5f, 0.5f}, {}, kCell}, Color{1, 1, 1, 0.6f});
    back->raycastTarget = true;
    auto* button = item->AddComponent<Button>();
    Image* picture = MakeImage(item.get(), "Picture", "", {{0.5f, 0.5f}, {}, {84, 84}});
    MakeImage(item.get(), "Frame", "pictures/ui/avatar_frame.png", {{0.5f, 0.5f}, {}, {110, 110}});
    auto* view = item->AddComponent<AvatarItemView>();
    view->avatarStore = online.avatarStore;
    view->leaderboardManager = online.leaderboardManager;
    view->adsManager = services.adsManager;
    view->groupCurrent = MakeNode(item.get(), "Current");
    MakeImage(view->groupCurrent, "Ring", "pictures/ui/avatar_frame_vip.png", {{0.5f, 0.5f}, {}, {116, 116}});
    MakeImage(view->groupCurrent, "Tick", "pictures/icons/check.png", {{1, 0}, {-20, 20}, {40, 40}});
    view->groupUnlocked = MakeNode(item.get(), "Unlocked");
    view->groupLocked = MakeNode(item.get(), "Locked");
    MakeImage(view->groupLocked, "Lock", "pictures/icons/lock.png", {{0.5f, 0.5f}, {0, 4}, {48, 48}});
    MakeImage(view->groupLocked, "Advert", "pictures/icons/advert.png", {{1, 0}, {-20, 20}, {40, 40}});
    // The callbacks capture pointers by value, since the locals are gone when they run. The
    // picture and view belong to this same item, but the toast event must outlive it.
    view->actionSetTexture.Bind([picture](Sprite* sprite) { picture->sprite = sprite; });
    ToastEvent* toasts = services.toastEvent;
    view->onFailedToShowReward.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    button->onClick.Bind([view] { view->TriggerClick(); });
    return item;
}

}  // namespace

Popup* BuildAvatarPopup(GameObject* canvas) {
    OnlineContent& online = Online();
    // Adding kColumns - 1 rounds the division up: 9 avatars give 12 / 4 = 3 rows, and none give 0.
    // The count is read once, so the panel's height does not follow later additions.
    const int rows = (static_cast<int>(online.avatarStore->GetAvatars().size()) + kColumns - 1) / kColumns;
    // The grid stands on the panel's card, kCardMargin inside its top and bottom edges.
    constexpr float kCardMargin = 12;
    // Three rows take 372 plus two gaps of 10, so 392. The max keeps an empty store from yielding
    // a gap of -10.
    const float gridHeight =
        kCell.y * static_cast<float>(rows) + 10 * static_cast<float>(std::max(rows - 1, 0));
    // kPanelCard holds fractions of the panel, so dividing makes the card itself fit the grid and
    // both margins, 416 for three rows.
    const float panelHeight = (gridHeight + 2 * kCardMargin) / kPanelCard.height;
    const float cardTop = panelHeight * (1 - kPanelCard.y - kPanelCard.height);
    PopupFrame frame =
        MakePopupFrame(canvas, "PopupChangeAvatar", Text("profile.choose_avatar"), {600, panelHeight});
    auto* popup = frame.root->AddComponent<PopupChangeAvatar>();
    MakeLabel(frame.panel, "Hint", Text("profile.unlock_hint"), {{0.5f, 1}, {0, -118}, {520, 40}}, 24,
              Color::FromHex(0x8a7460), false);
    const Place gridPlace{
        {0.5f, 1}, {0, -cardTop - kCardMargin}, {kCell.x * kColumns + 10 * (kColumns - 1), 10}};
    GameObject* grid = MakeNode(frame.panel, "Avatars", &gridPlace);
    // With the pivot on the top edge, the offset above places the first row's top, not the grid's
    // middle.
    grid->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = kCell;
    // This spacing must match the 10 used in gridHeight and the grid's width, or the rows no
    // longer fit the card.
    layout->spacing = {10, 10};
    layout->columns = kColumns;
    auto& itemTemplate = AssetRegistry::Create<Template>("AvatarItem");
    itemTemplate.SetFactory(MakeAvatarItem);
    auto* list = grid->AddComponent<ListAvatarView>();
    list->avatarStore = online.avatarStore;
    list->itemView = &itemTemplate;
    MakeButton(frame.panel, "Close", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
