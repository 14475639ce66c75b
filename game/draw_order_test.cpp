// The order the interface of the real game screen is drawn in, read from the list the renderer
// draws from: an open popup and its shade cover the whole HUD.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/popup/popup.h"
#include "game/game_session_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/ui_router.h"

namespace ly::game {
namespace {

// Climbs the parent links until an object has none, so an item nested at any depth is judged by
// its top canvas. An object without a parent is its own root.
const GameObject& RootOf(const GameObject& object) {
    const GameObject* at = &object;
    while (at->Parent()) at = at->Parent();
    return *at;
}

TEST(DrawOrderTest, WithAPopupOpenOnlyThePopupTheFlyingCoinsAndToastsDrawOverItsShade) {
    Session game;
    game.StartAndReachTheBoard();
    GameObject* settings = SceneManager::ActiveScene().Find("MenuCanvas")->FindChild("Settings");
    ASSERT_NE(settings, nullptr);
    // The tap goes to the centre of the button's screen rectangle: x 600 with width 80 gives 640.
    Rect button = UiSpaceOf(*settings).ScreenBounds();
    game.host.Tap({button.x + button.width / 2, button.y + button.height / 2});
    game.host.StepSeconds(1);
    std::vector<Popup*> open = Services().popupEvent->GetPopupManager()->GetShowingPopup();
    ASSERT_EQ(open.size(), 1u);

    const std::vector<UiItem> items = CollectUiItems();
    const GameObject* popup = &open[0]->Owner();
    // The item count stands for "not found yet". The loop condition stops at the first item that
    // belongs to the popup, either its own object or a descendant.
    std::size_t first = items.size();
    for (std::size_t i = 0; i < items.size() && first == items.size(); ++i) {
        const GameObject& owner = items[i].component->Owner();
        if (&owner == popup || owner.IsChildOf(popup)) first = i;
    }
    // Without this stop, a popup that is not drawn would put every item into the under set, and
    // the checks below would pass without testing any order.
    ASSERT_LT(first, items.size()) << "the open popup is drawn";

    const std::set<std::string> over = {"PopupCanvas", "CoinCanvas", "ToastCanvas"};
    std::set<std::string> under;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const GameObject& owner = items[i].component->Owner();
        const std::string root = RootOf(owner).Name();
        // The list runs from back to front. With first at 40 of 60 items, 0 to 39 are collected as
        // under, and 40 to 59 must each belong to one of the three allowed canvases.
        if (i < first) {
            under.insert(root);
        } else {
            EXPECT_TRUE(over.count(root)) << owner.Name() << " of " << root << " draws over the open popup";
        }
    }
    // A canvas that draws nothing would also pass the loop above, so each HUD canvas must have
    // been seen below the popup.
    for (const char* hud : {"HudCanvas", "HelpCanvas", "MenuCanvas", "RewardsCanvas"})
        EXPECT_TRUE(under.count(hud)) << hud << " is drawn, under the popup";
}

// A narrow sector's prize runs over its neighbours: every prize is drawn after every sector, or the
// next sector covers the end of "+1000".
TEST(DrawOrderTest, TheWheelsPrizesDrawOverAllItsSectors) {
    Session game;
    game.StartAndReachTheBoard();
    GameObject* spin = SceneManager::ActiveScene().Find("PopupSpin");
    ASSERT_NE(spin, nullptr);
    spin->GetComponent<ly::Popup>()->Open();
    game.host.StepSeconds(1);
    // Indexes only grow, so lastSector ends at the highest sector, while firstPrize is set once,
    // when the prize count is still 0.
    std::size_t lastSector = 0, firstPrize = 0, sectors = 0, prizes = 0;
    const std::vector<UiItem> items = CollectUiItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const GameObject& owner = items[i].component->Owner();
        if (!owner.IsChildOf(spin)) continue;
        if (owner.Name().ends_with("Sector")) {
            lastSector = i;
            ++sectors;
        } else if (owner.Name() == "Count" && owner.Parent()->Name().starts_with("Prize")) {
            if (prizes++ == 0) firstPrize = i;
        }
    }
    ASSERT_GT(sectors, 1u);
    EXPECT_EQ(prizes, sectors);
    EXPECT_GT(firstPrize, lastSector);
}

}  // namespace
}  // namespace ly::game
