// The yard's screen and every popup, laid out as a player sees them: nothing drawn past the window's
// edges, and no badge hanging out of the button it belongs to or lying over its text; and the
// board's screen, whose texts keep clear of the window's edges.

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/popup/popup.h"
#include "game/game_session_fixture.h"
#include "game/yard/pet_yard.h"
#include "platform/engine.h"

namespace ly::game {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // rounding of the layout
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " +
           std::to_string(int(r.width)) + " x " + std::to_string(int(r.height));
}

// Every picture and text shown under `root` lies inside the window; an advert badge lies inside its button.
void ExpectLaidOutInside(GameObject& root) {
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    std::vector<Graphic*> shown;
    for (Image* image : root.GetComponentsInChildren<Image>()) shown.push_back(image);
    for (Label* label : root.GetComponentsInChildren<Label>()) shown.push_back(label);
    for (Graphic* graphic : shown) {
        GameObject& object = graphic->Owner();
        if (!object.GetComponent<RectTransform>()) continue;
        const Rect bounds = UiSpaceOf(object).ScreenBounds();
        // Backdrops may reach past the edges: they are meant to cover the window whatever its shape.
        if (bounds.width >= screen.width && bounds.height >= screen.height) continue;
        EXPECT_TRUE(Inside(bounds, screen))
            << root.Name() << "/" << object.Name() << " at " << Describe(bounds);
        if (object.Name() == "Advert" && object.GetTransform().Parent()) {
            GameObject& button = object.GetTransform().Parent()->Owner();
            const Rect buttonBounds = UiSpaceOf(button).ScreenBounds();
            EXPECT_TRUE(Inside(bounds, buttonBounds))
                << root.Name() << "/" << button.Name() << ": its badge at " << Describe(bounds) << " leaves "
                << Describe(buttonBounds);
            if (GameObject* text = button.FindChild("Text")) {
                const Rect textBounds = UiSpaceOf(*text).ScreenBounds();
                EXPECT_FALSE(Overlap(bounds, textBounds))
                    << root.Name() << "/" << button.Name() << ": its text at " << Describe(textBounds)
                    << " runs under the badge";
            }
        }
    }
}

// The texts shown under `root` keep clear of the window's edges: a caption's outline must not touch one.
void ExpectTextsClearOfTheEdges(GameObject& root) {
    constexpr float kEdgeMargin = 12;  // canvas units
    const Vector2 size{float(Screen::Width()), float(Screen::Height())};
    for (Label* label : root.GetComponentsInChildren<Label>()) {
        if (!label->Owner().GetComponent<RectTransform>() || label->Text().empty()) continue;
        const Rect box = UiSpaceOf(label->Owner()).ScreenBounds();
        const float inset = std::min({box.x, box.y, size.x - box.x - box.width, size.y - box.y - box.height});
        EXPECT_GE(inset, kEdgeMargin) << root.Name() << "/" << label->Owner().Name() << " \"" << label->Text()
                                      << "\" at " << Describe(box);
    }
}

TEST(YardLayoutTest, TheYardScreenAndEveryPopupStayInsideTheWindowAndBadgesInsideTheirButtons) {
    ForEachWindowShape([&](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        Services().levelIndex->SetValue(Services().requireLevelIndexToGetPet->Value() + 1);
        Scene& scene = SceneManager::ActiveScene();
        scene.Find("PetYardScreen")->GetComponent<PetYardScreen>()->Show();
        game.host.StepSeconds(1.5);  // the yard opens
        GameObject& yardCanvas = *scene.Find("YardCanvas");
        for (GameObject* pointer : {yardCanvas.FindChild("ScoreTablePointer"),
                                    yardCanvas.FindChild("Bar")->FindChild("EggShopPointer")})
            pointer->SetActive(true);  // shown in their turn; laid out here together
        ExpectLaidOutInside(yardCanvas);
        ExpectTextsClearOfTheEdges(yardCanvas);

        GameObject& popups = *scene.Find("PopupCanvas");
        for (std::size_t i = 0; i < popups.ChildCount(); ++i) {
            auto* popup = popups.GetChild(i)->GetComponent<ly::Popup>();
            if (!popup) continue;
            popup->Open();
            game.host.StepSeconds(0.5);
            ExpectLaidOutInside(popup->Owner());
            popup->Close();
            game.host.StepSeconds(0.5);
        }
    });
}

TEST(YardLayoutTest, TheBoardScreensTextsKeepClearOfTheWindowsEdges) {
    ForEachWindowShape([&](Vector2 size) {
        Session game({}, size);
        game.StartAndReachTheBoard();
        Services().levelIndex->SetValue(10);  // every button of the board's screen shows
        game.host.StepSeconds(1);
        for (const auto& root : SceneManager::ActiveScene().Roots()) {
            if (root->ActiveInHierarchy() && root->Name() != "PopupCanvas") ExpectTextsClearOfTheEdges(*root);
        }
    });
}

}  // namespace
}  // namespace ly::game
