/*
 * Runs the popup manager in a headless scene and checks start-up, stacking, lookup by template and
 * by type, and requests made through the event asset. The popups write their hooks into one shared
 * journal, so a test can compare the exact order of calls across popups. MakeCanvas prepares the
 * manager and its placed popups outside the scene; adding the canvas to the scene wakes the
 * manager, which starts it up.
 */
#include "foundation/popup/popup_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// Records what the framework does to it, in order, in a journal shared by all popups of a test.
struct JournalPopup : Popup {
    std::vector<std::string>* journal = nullptr;
    void Note(const std::string& what) {
        if (journal) journal->push_back(Owner().Name() + "." + what);
    }
    void Init() override { Note("Init"); }
    // The active flag is written as 1 or 0, which shows whether the hook ran while the object was
    // active.
    void OnOpen() override { Note("OnOpen active=" + std::to_string(Owner().ActiveSelf())); }
    void OnClose() override { Note("OnClose active=" + std::to_string(Owner().ActiveSelf())); }
};
// These types add nothing; they exist so that lookups by type can tell popups apart. PopupSpin is
// never put on a canvas, which makes it the missing type.
struct PopupShop : JournalPopup {};
struct PopupResult : JournalPopup {};
struct PopupGift : JournalPopup {};
struct PopupSpin : JournalPopup {};

// Asks the manager for a popup in its own Awake, before the manager has started.
struct EarlyCaller : Component {
    PopupManager* manager = nullptr;
    PopupShop* found = nullptr;
    void Awake() override { found = manager->GetPopup<PopupShop>(); }
};

class PopupManagerTest : public ::testing::Test {
protected:
    template <typename P>
    P* AddPopup(GameObject& canvas, const std::string& name) {
        auto* popup = canvas.CreateChild(name)->AddComponent<P>();
        popup->journal = &journal;
        return popup;
    }
    template <typename P>
    Template& MakeTemplate(const std::string& name) {
        return AssetRegistry::Create<Template>(name, [this] {
            auto root = GameObject::Create();
            // A scale other than one lets a test see that the manager resets it on the copy.
            root->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
            root->AddComponent<P>()->journal = &journal;
            return root;
        });
    }
    // The scene's popup canvas: a shop and a result popup, the result opened after start-up.
    std::unique_ptr<GameObject> MakeCanvas() {
        auto canvas = GameObject::Create("PopupCanvas");
        auto* manager = canvas->AddComponent<PopupManager>();
        shop = AddPopup<PopupShop>(*canvas, "PopupShop");
        // A child without a popup, which start-up has to pass over.
        canvas->CreateChild("Backdrop");
        result = AddPopup<PopupResult>(*canvas, "PopupResult");
        manager->defaultPopup = result;
        // Both fields must be set before the canvas joins the scene, because start-up reads them
        // once.
        manager->popupEvent = &popupEvent;
        return canvas;
    }
    PopupManager* BuildScene() {
        return host.ActiveScene().AddRoot(MakeCanvas())->GetComponent<PopupManager>();
    }
    HeadlessHost host;
    PopupEvent& popupEvent = AssetRegistry::Create<PopupEvent>("PopupEvent");
    std::vector<std::string> journal;
    PopupShop* shop = nullptr;
    PopupResult* result = nullptr;
};

TEST_F(PopupManagerTest, StartUpTakesOverThePlacedPopupsClosesThemAndOpensTheDefault) {
    PopupManager* manager = BuildScene();
    // Every Init comes before the first close, and the default popup is closed like the others
    // before it is opened. OnOpen sees an active object because Open activates first.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"PopupShop.Init", "PopupResult.Init", "PopupShop.OnClose active=1",
                                        "PopupResult.OnClose active=1", "PopupResult.OnOpen active=1"}));
    EXPECT_FALSE(shop->Showing());
    EXPECT_EQ(manager->GetShowingPopup(), std::vector<Popup*>{result});
    EXPECT_EQ(popupEvent.GetPopupManager(), manager);
}

TEST_F(PopupManagerTest, OpeningStacksOnTopAndClosingRefocusesNothing) {
    PopupManager* manager = BuildScene();
    GameObject& canvas = manager->Owner();
    int showChanges = 0, shopOpens = 0, shopCloses = 0;
    // Subscribed after start-up, so the closes and the open done there are not counted.
    manager->OnPopupShowChanged.Subscribe([&] { ++showChanges; });
    shop->EventOnOpen.Subscribe([&] { ++shopOpens; });
    shop->EventOnClose.Subscribe([&] { ++shopCloses; });

    shop->Open();
    EXPECT_EQ(canvas.GetChild(canvas.ChildCount() - 1), &shop->Owner()) << "the newest draws on top";
    EXPECT_EQ(manager->GetShowingPopup(), (std::vector<Popup*>{shop, result}))
        << "list order, not draw order";

    result->Open();
    shop->Open();  // already open: back on top, announced again
    EXPECT_EQ(canvas.GetChild(canvas.ChildCount() - 1), &shop->Owner());
    EXPECT_EQ(shopOpens, 2);

    shop->Close();
    EXPECT_EQ(shopCloses, 1);
    EXPECT_FALSE(shop->Owner().ActiveInHierarchy());
    EXPECT_EQ(manager->GetShowingPopup(), std::vector<Popup*>{result});
    // Shop opens, result opens, shop opens again, shop closes: four changes, as reopening a
    // showing popup counts too.
    EXPECT_EQ(showChanges, 4);
    EXPECT_EQ(journal.back(), "PopupShop.OnClose active=1") << "OnClose runs before the popup is hidden";
}

TEST_F(PopupManagerTest, APopupByTemplateIsCopiedOnceAndPlacedOnesAreFoundByName) {
    PopupManager* manager = BuildScene();
    Template& gift = MakeTemplate<PopupGift>("PopupGift");
    // Drops the start-up entries, so that only the copy's own calls are compared below.
    journal.clear();

    Popup* first = manager->GetPopup(&gift);
    Popup* second = manager->GetPopup(&gift);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Owner().Name(), "PopupGift");
    EXPECT_EQ(first->Owner().Parent(), &manager->Owner());
    EXPECT_EQ(first->GetTransform().LocalScale(), Vector3::One());
    EXPECT_FALSE(first->Showing());
    // Two requests, yet one Init and one close: the second request found the existing copy by its
    // name.
    EXPECT_EQ(journal, (std::vector<std::string>{"PopupGift.Init", "PopupGift.OnClose active=1"}));
    EXPECT_EQ(manager->GetPopup<PopupGift>(), first);

    // Shares its name with the placed shop, so the lookup returns that one and makes no copy.
    Template& shopLookalike = MakeTemplate<PopupShop>("PopupShop");
    EXPECT_EQ(manager->GetPopup(&shopLookalike), shop);
    EXPECT_EQ(manager->GetPopup(nullptr), nullptr);
}

TEST_F(PopupManagerTest, AMissingPopupTypeIsLoggedAndYieldsNone) {
    PopupManager* manager = BuildScene();
    LogCapture log;
    EXPECT_EQ(manager->GetPopup<PopupSpin>(), nullptr);
    // The message puts the type name straight after "Cannot Find Popup", hence the doubled word.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Find PopupPopupSpin"));
    EXPECT_EQ(manager->GetPopup<PopupResult>(), result);
}

TEST_F(PopupManagerTest, TheEventAssetOpensAndClosesByTemplateWhileAManagerIsThere) {
    Template& gift = MakeTemplate<PopupGift>("PopupGift");
    // With no subscriber the request is dropped rather than kept: the manager built below does not
    // open the gift by itself.
    popupEvent.ShowPopup(&gift);  // no manager yet
    popupEvent.ClosePopup(&gift);

    PopupManager* manager = BuildScene();
    popupEvent.ShowPopup(&gift);
    auto* shown = manager->GetPopup<PopupGift>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Showing());
    EXPECT_TRUE(popupEvent.IsPopupShowing("PopupGift"))
        << "asked by name, as callers below the popup's feature do";
    // A managed but closed popup and a name that no popup has both answer false.
    EXPECT_FALSE(popupEvent.IsPopupShowing("PopupShop"));
    EXPECT_FALSE(popupEvent.IsPopupShowing("PopupNobodyMade"));
    popupEvent.ClosePopup(&gift);
    EXPECT_FALSE(shown->Showing());
    EXPECT_FALSE(popupEvent.IsPopupShowing("PopupGift"));
    // Shown again so that the check after the manager's destruction starts from a popup that was
    // showing.
    shown->Open();

    DestroyImmediate(&manager->Owner());
    EXPECT_FALSE(popupEvent.OnCallShowPopup.HasSubscribers());
    // Nobody clears the registration by hand; the asset's handle turns empty once the manager is
    // destroyed.
    EXPECT_EQ(popupEvent.GetPopupManager(), nullptr);
    EXPECT_FALSE(popupEvent.IsPopupShowing("PopupGift")) << "no manager, nothing shows";
    popupEvent.ShowPopup(&gift);
    popupEvent.ClosePopup(&gift);
}

TEST_F(PopupManagerTest, AFirstRequestBeforeStartUpRunsStartUpOnce) {
    auto game = GameObject::Create("Game");
    // The HUD is added before the canvas, so its Awake requests the shop while the manager has not
    // yet woken.
    auto* caller = game->CreateChild("HUD")->AddComponent<EarlyCaller>();  // wakes before the canvas
    caller->manager = game->AddChild(MakeCanvas())->GetComponent<PopupManager>();
    host.ActiveScene().AddRoot(std::move(game));

    EXPECT_EQ(caller->found, shop);
    // The request ran start-up, and the manager's own Awake then returned early; a second run
    // would journal another Init.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "PopupShop.Init"), 1);
    // Start-up triggered by a request is the full one, including the opening of the default popup.
    EXPECT_EQ(caller->manager->GetShowingPopup(), std::vector<Popup*>{result});
}

}  // namespace
}  // namespace ly
