/*
 * Builds the popup shown when a level is cleared: the gold earned, a notice about the level
 * required for a pet, the owned pets, and the buttons for doubling the gold and going on. The
 * builder only lays out the parts and hands them to PopupGameResult together with the saved values
 * it works on; what is shown, and when, is left to that component. The click on the doubling
 * button is left to the caller, which gets the button through an out parameter.
 */
#include "connect/levels/all_pet_icon_view.h"
#include "connect/levels/popup_game_result.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/asset.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"
#include "shell/text/localized_texts.h"

namespace ly::game {

namespace {

// One avatar in the row of owned pets. The image and the view that fills it sit on the same node,
// 64 units square.
const Template& PetIconTemplate() {
    return AssetRegistry::Create<Template>("PetIcon", [] {
        auto root = GameObject::Create("PetIcon");
        root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {64, 64});
        auto* icon = root->AddComponent<PetIconView>();
        icon->avatarView = root->AddComponent<Image>();
        // The avatars are only for looking at, so they must not catch touches meant for what lies
        // under them.
        icon->avatarView->raycastTarget = false;
        return root;
    });
}

// "Your pets": the owned pets' avatars in a row; hidden while no pet is owned.
void AddOwnedPets(GameObject* panel) {
    Place rowPlace{{0.5f, 0}, {0, 205}, {480, 70}};
    GameObject* group = MakeNode(panel, "OwnedPets", &rowPlace);
    auto* pets = group->AddComponent<AllPetIconView>();
    pets->petDataStore = Services().petContent->pets;
    pets->petIconViewTemplate = &PetIconTemplate();
    // The same node is both the parent of the icons and the view to show or hide, so hiding the
    // row takes its icons with it.
    pets->iconParent = group;
    pets->view = group;
}

}  // namespace

// doubleGoldButton must not be null: it is written without a test.
PopupGameResult* BuildResultPopup(GameObject* canvas, Button** doubleGoldButton) {
    GameServices& services = Services();
    PopupFrame frame = MakePopupFrame(canvas, "PopupGameResult", Text("result.title"), {600, 660});
    auto* popup = frame.root->AddComponent<PopupGameResult>();
    popup->goldInLevel = services.goldInGame;
    popup->goldData = services.gold;
    popup->dollarFlyUpController = services.dollarFlyUpController;
    popup->levelIndex = services.levelIndex;
    popup->doubledLevel = services.doubledLevel;
    popup->requireLevelIndexToGetPet = services.requireLevelIndexToGetPet;
    popup->requireLevelMessage = LocalizedTexts::Find("result.require_level");

    GameObject* panel = frame.panel;
    MakeImage(panel, "Stars", "pictures/icons/star_glowing.png", {{0.5f, 1}, {0, -150}, {110, 110}});
    MakeLabel(panel, "GoldEarned", Text("result.gold_earned"), {{0.5f, 1}, {0, -240}, {500, 50}}, 34,
              Color::FromHex(0x6b4a2b));
    MakeImage(panel, "Coin", "pictures/icons/coin.png", {{0.5f, 1}, {-90, -310}, {70, 70}});
    // The "+0" is only a starting text; the popup holds the label and can replace it with the real
    // amount.
    popup->doubleBonusView =
        MakeLabel(panel, "Bonus", "+0", {{0.5f, 1}, {40, -310}, {200, 70}}, 54, Color::FromHex(0xe8a317));
    popup->doubleBonusView->outline = true;

    // Lock and message share a node, so the popup can show or hide the notice as one. The message
    // label starts empty, and its text is held by the popup in requireLevelMessage.
    popup->groupRequireLevel = MakeNode(panel, "GroupRequireLevel");
    MakeImage(popup->groupRequireLevel, "Lock", "pictures/icons/lock.png",
              {{0.5f, 0}, {-220, 250}, {56, 56}});
    popup->requireLevelMessageView =
        MakeLabel(popup->groupRequireLevel, "Message", "", {{0.5f, 0}, {30, 250}, {430, 56}}, 28,
                  Color::FromHex(0x6b4a2b), false);
    // The score table's entry point; its own feature fills this group.
    popup->groupLeaderboard = MakeNode(panel, "GroupLeaderboard");
    AddOwnedPets(panel);

    Button* twice = MakeButton(panel, "DoubleGold", "pictures/ui/button_orange.png",
                               Text("result.double_gold"), {{0.5f, 0}, {-135, 120}, {250, 88}});
    AddAdvertBadge(*twice);
    *doubleGoldButton = twice;
    // The popup keeps the buttons' nodes rather than the Button components, which is enough to
    // show and hide them.
    popup->doubleGoldButton = &twice->Owner();
    // Unlike the doubling button, this one is complete here: its click goes straight to the popup.
    Button* next = MakeButton(panel, "Next", "pictures/ui/button_green.png", Text("result.next"),
                              {{0.5f, 0}, {135, 120}, {250, 88}}, [popup] { popup->ClickNext(); });
    popup->nextButton = &next->Owner();
    return popup;
}

}  // namespace ly::game
