// The popups as laid out in the running game: rows inside the panel's card (the shops' too), what sits on a
// button inside it with its text off the sides, a picture beside every amount (a coin beside a price, clear
// of it), and a switch whose two words look different.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/popup/popup.h"
#include "game/game_session_fixture.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/sprite.h"
#include "shell/ui/switch_view.h"

namespace ly::game {
namespace {

constexpr float kTextMargin = 5;  // canvas units between a button's side and its text's box

Rect Bounds(const GameObject& object) { return UiSpaceOf(object).ScreenBounds(); }

// How far `inner` stays inside `outer` on its closest side (negative: it sticks out).
float SideInset(const Rect& inner, const Rect& outer) {
    return std::min(inner.x - outer.x, outer.x + outer.width - inner.x - inner.width);
}
float Inset(const Rect& inner, const Rect& outer) {
    return std::min({inner.x - outer.x, inner.y - outer.y, outer.x + outer.width - inner.x - inner.width,
                     outer.y + outer.height - inner.y - inner.height});
}

// How far apart two boxes are side by side (negative: they overlap).
float Gap(const Rect& a, const Rect& b) { return std::max(b.x - a.x - a.width, a.x - b.x - b.width); }

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

GameObject* FindBelow(GameObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.GetChild(i);
        if (child->Name() == name) return child;
        if (GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Where the panel's picture draws its cream card: the frame's card node.
Rect CardOf(GameObject& panel) {
    GameObject* card = panel.FindChild("Card");
    EXPECT_NE(card, nullptr) << PathOf(panel);
    return card ? Bounds(*card) : Bounds(panel);
}

bool IsAmount(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789,.") == std::string::npos;
}

class PopupLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.StartAndReachTheBoard();
        // Canvas units are screen pixels at the layout's own size.
        ASSERT_EQ(Screen::Width(), 720);
    }
    void Open(const std::string& button) {
        GameObject* object = SceneManager::ActiveScene().Find(button);
        ASSERT_NE(object, nullptr) << button;
        game.host.Tap(Bounds(*object).Center());
        game.host.StepSeconds(0.6);  // the popup zooms in
    }
    void Close(Popup* popup) {
        popup->Close();
        game.host.StepSeconds(0.6);
    }
    std::vector<Popup*> Popups() {
        std::vector<Popup*> found;
        for (const auto& root : SceneManager::ActiveScene().Roots())
            for (Popup* popup : root->GetComponentsInChildren<Popup>(true)) found.push_back(popup);
        return found;
    }
    Popup* Showing() {
        for (Popup* popup : Popups())
            if (popup->Showing()) return popup;
        return nullptr;
    }

    Session game;
};

bool HasBacking(const GameObject& row) {
    for (std::size_t j = 0; j < row.ChildCount(); ++j) {
        const GameObject* child = row.GetChild(j);
        const bool backing = child->Name() == "Back" || child->Name() == "Normal";
        if (backing && child->GetComponent<Image>()) return true;
    }
    return false;
}

// Every row of a list shown: a child of the panel or its card, or of a list node there, with a
// backing of its own.
std::vector<GameObject*> RowsOf(GameObject& panel) {
    std::vector<GameObject*> rows;
    auto collect = [&rows](GameObject& parent) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            GameObject* child = parent.GetChild(i);
            if (!child->ActiveSelf()) continue;
            if (HasBacking(*child)) {
                rows.push_back(child);
                continue;
            }
            for (std::size_t j = 0; j < child->ChildCount(); ++j)
                if (child->GetChild(j)->ActiveSelf() && HasBacking(*child->GetChild(j)))
                    rows.push_back(child->GetChild(j));
        }
    };
    collect(panel);
    if (GameObject* card = FindBelow(panel, "Card")) collect(*card);
    return rows;
}

void ExpectRowsInsideTheCard(Popup& popup, bool isList = true) {
    GameObject* panel = FindBelow(popup.Owner(), "Panel");
    ASSERT_NE(panel, nullptr) << popup.Owner().Name();
    const Rect card = CardOf(*panel);
    const std::vector<GameObject*> rows = RowsOf(*panel);
    if (isList) {
        EXPECT_FALSE(rows.empty()) << popup.Owner().Name() << " is a list";
    }
    for (GameObject* row : rows)
        EXPECT_GE(Inset(Bounds(*row), card), 4) << PathOf(*row) << " leaves the card";
}

// Rows anywhere under `parent` (a shop's rows sit in a list node of their own).
void CollectRowsBelow(GameObject& parent, std::vector<GameObject*>& rows) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.GetChild(i);
        GameObject* back = child->FindChild("Back");
        if (back && back->GetComponent<Image>())
            rows.push_back(child);
        else
            CollectRowsBelow(*child, rows);
    }
}

bool IsBelow(const GameObject& object, const std::vector<GameObject*>& ancestors) {
    for (const GameObject* up = object.Parent(); up; up = up->Parent())
        if (std::find(ancestors.begin(), ancestors.end(), up) != ancestors.end()) return true;
    return false;
}

// Buttons with a text hold their icons and badges inside and keep the text off their sides; on a
// list's row an amount (a price) shows a picture of what it counts beside it.
void ExpectButtonsHoldWhatTheyShow(Popup& popup) {
    std::vector<GameObject*> rows;
    if (GameObject* panel = FindBelow(popup.Owner(), "Panel")) CollectRowsBelow(*panel, rows);
    for (Button* button : popup.Owner().GetComponentsInChildren<Button>(true)) {
        GameObject& owner = button->Owner();
        if (!owner.ActiveInHierarchy()) continue;
        const Rect face = Bounds(owner);
        std::vector<Label*> texts, amounts;
        for (Label* label : owner.GetComponentsInChildren<Label>()) {
            const Rect box = Bounds(label->Owner());
            if (!face.Contains(box.Center())) continue;  // a caption under a round button
            texts.push_back(label);
            EXPECT_GE(SideInset(box, face), kTextMargin)
                << PathOf(label->Owner()) << " \"" << label->Text() << "\"";
            if (IsAmount(label->Text()) && IsBelow(owner, rows)) amounts.push_back(label);
        }
        if (texts.empty()) continue;  // a picture button may wear a badge over its edge (a crown)
        bool picture = false;
        for (Image* image : owner.GetComponentsInChildren<Image>()) {
            if (&image->Owner() == &owner) continue;
            EXPECT_GE(Inset(Bounds(image->Owner()), face), -0.5f) << PathOf(image->Owner()) << " sticks out";
            picture |= image->sprite && !image->sprite->IsPlain();
            // A price as long as its box allows still leaves its coin room.
            for (Label* amount : amounts)
                EXPECT_GE(Gap(Bounds(amount->Owner()), Bounds(image->Owner())), kTextMargin)
                    << PathOf(amount->Owner()) << " crowds " << PathOf(image->Owner());
        }
        for (Label* amount : amounts)
            EXPECT_TRUE(picture) << PathOf(amount->Owner()) << " \"" << amount->Text()
                                 << "\" shows no picture";
    }
}

// The panel's buttons that carry words stand on its card, clear of its rim.
void ExpectTextButtonsOnTheCard(Popup& popup) {
    GameObject* panel = FindBelow(popup.Owner(), "Panel");
    if (!panel) return;
    const Rect card = CardOf(*panel);
    for (Button* button : panel->GetComponentsInChildren<Button>()) {
        // The panel's own buttons; a list's rows have their own rule.
        if (button->Owner().Parent() != panel) continue;
        const Label* words = button->Owner().GetComponentInChildren<Label>();
        if (!words || words->Text().empty()) continue;
        EXPECT_GE(Inset(Bounds(button->Owner()), card), 4)
            << PathOf(button->Owner()) << " crosses the card's rim";
    }
}

// A message of the panel (a text placed on the panel or its card itself) lies on the card or above
// it, never across the card's top rim.
void ExpectTextsClearOfTheCardsTop(Popup& popup) {
    GameObject* panel = FindBelow(popup.Owner(), "Panel");
    if (!panel) return;
    const Rect card = CardOf(*panel);
    const float rim = card.y + card.height;
    for (Label* label : panel->GetComponentsInChildren<Label>()) {
        const GameObject* parent = label->Owner().Parent();
        if (parent != panel && (!parent || parent->Name() != "Card")) continue;
        if (label->Text().empty() || !label->Owner().GetComponent<RectTransform>()) continue;
        const Rect box = Bounds(label->Owner());
        EXPECT_FALSE(box.y < rim && box.y + box.height > rim)
            << PathOf(label->Owner()) << " \"" << label->Text() << "\" lies across the card's top rim";
    }
}

// Below its title a popup reads as one screen: what it shows stands on the card, and the topmost of
// it starts close under the title, with no empty band between them.
void ExpectContentsOnTheCardRightBelowTheTitle(Popup& popup) {
    constexpr float kMostBand = 80;  // canvas units between the title's ribbon and the first content
    GameObject* panel = FindBelow(popup.Owner(), "Panel");
    if (!panel) return;
    const Rect card = CardOf(*panel);
    GameObject* header = panel->FindChild("Header");
    ASSERT_NE(header, nullptr) << PathOf(*panel);
    // The frame's own parts; what lies on the card node is content.
    std::vector<GameObject*> frame{header, panel->FindChild("Title")};
    if (GameObject* close = panel->FindChild("Close")) frame.push_back(close);
    std::vector<Graphic*> shown;
    for (Image* image : panel->GetComponentsInChildren<Image>())
        if (image->color.a > 0) shown.push_back(image);
    for (Label* label : panel->GetComponentsInChildren<Label>())
        if (!label->Text().empty()) shown.push_back(label);
    float top = -1e9f;
    for (Graphic* graphic : shown) {
        const GameObject& object = graphic->Owner();
        if (!object.GetComponent<RectTransform>()) continue;
        if (&object == panel || object.Name() == "Card" || IsBelow(object, frame) ||
            std::find(frame.begin(), frame.end(), &object) != frame.end())
            continue;
        const Rect box = Bounds(object);
        EXPECT_GE(Inset(box, card), -0.5f) << PathOf(object) << " stands off the card";
        top = std::max(top, box.y + box.height);
    }
    if (top < -1e8f) return;
    EXPECT_LE(Bounds(*header).y - top, kMostBand)
        << popup.Owner().Name() << ": an empty band under the title";
}

TEST_F(PopupLayoutTest, ListsKeepTheirRowsOnTheCardAndButtonsHoldTheirIconsTextsAndCoins) {
    for (const char* opener : {"Skins", "Settings"}) {
        SCOPED_TRACE(opener);
        Open(opener);
        Popup* popup = Showing();
        ASSERT_NE(popup, nullptr);
        ExpectRowsInsideTheCard(*popup);
        ExpectButtonsHoldWhatTheyShow(*popup);
        Close(popup);
    }
    // The popups the game keeps in its scene, each once shown.
    for (Popup* popup : Popups()) {
        SCOPED_TRACE(popup->Owner().Name());
        popup->Open();
        game.host.StepSeconds(0.6);
        ExpectRowsInsideTheCard(*popup, false);
        ExpectTextsClearOfTheCardsTop(*popup);
        ExpectButtonsHoldWhatTheyShow(*popup);
        ExpectTextButtonsOnTheCard(*popup);
        Close(popup);
    }
}

TEST_F(PopupLayoutTest, TallPopupsShowTheirContentsOnTheCardRightBelowTheTitle) {
    int checked = 0;
    for (Popup* popup : Popups()) {
        const std::string& name = popup->Owner().Name();
        if (name != "PopupLeaderboard" && name != "PopupPet" && name != "PopupShopEgg" &&
            name != "PopupShopFood")
            continue;
        SCOPED_TRACE(name);
        ++checked;
        popup->Open();
        game.host.StepSeconds(0.6);
        ExpectContentsOnTheCardRightBelowTheTitle(*popup);
        Close(popup);
    }
    EXPECT_EQ(checked, 4);
}

TEST_F(PopupLayoutTest, ASwitchSaysOffInAnotherColourThanOn) {
    Open("Settings");
    std::vector<SwitchView*> switches;
    for (Popup* popup : Popups())
        for (SwitchView* view : popup->Owner().GetComponentsInChildren<SwitchView>(true))
            switches.push_back(view);
    ASSERT_FALSE(switches.empty());
    for (SwitchView* view : switches) {
        const Label* on = view->onView->GetComponentInChildren<Label>(true);
        const Label* off = view->offView->GetComponentInChildren<Label>(true);
        ASSERT_TRUE(on && off) << PathOf(view->Owner());
        EXPECT_NE(on->color, off->color) << PathOf(view->Owner());
    }
}

}  // namespace
}  // namespace ly::game
