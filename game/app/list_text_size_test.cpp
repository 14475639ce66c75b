// Texts of one role in a list (the names of the skins, the words on the row buttons, the buttons
// side by side under a message) are drawn at one size: measured with the fonts the window draws
// with, none of them has to shrink below the others to fit its box, in any shipped language.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "foundation/popup/popup.h"
#include "game/game_session_fixture.h"
#include "platform/desktop/graphic_drawing.h"
#include "platform/desktop/text_cache.h"
#include "platform/device.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"

namespace ly::game {
namespace {

// The path from `top` down to `object`, without `top`.
std::string PathBelow(const GameObject& object, const GameObject& top) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up && up != &top; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

bool HasBacking(const GameObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.GetChild(i)->Name() == "Back") return true;
    return false;
}

struct Drawn {
    std::string where;
    std::string text;
    float px;
};

class ListTextSizeTest : public ::testing::TestWithParam<const char*> {
protected:
    ListTextSizeTest() {
        DeviceFacts facts;
        facts.systemLanguage = GetParam();
        Device::SetFacts(facts);
    }
    ~ListTextSizeTest() override { Device::ResetFacts(); }

    float DrawnPixels(const Label& label) {
        const float room = UiSpaceOf(label.Owner()).rect.width;
        return FittedFontPixels(text, label, label.fontSize, room);
    }
    // Each role of the popup's texts: a label's path below a list row (the same in every row), or
    // the text of buttons side by side; only labels laid out at one font size make a role.
    std::map<std::string, std::vector<Drawn>> Roles(Popup& popup) {
        std::map<std::string, std::vector<Drawn>> roles;
        for (Label* label : popup.Owner().GetComponentsInChildren<Label>()) {
            const std::string size = " at " + std::to_string(int(label->fontSize));
            const GameObject& owner = label->Owner();
            for (const GameObject* row = owner.Parent(); row && row->Parent(); row = row->Parent()) {
                if (!HasBacking(*row)) continue;
                roles[PathBelow(owner, *row) + size].push_back({PathBelow(owner, popup.Owner()), label->Text(),
                                                                 DrawnPixels(*label)});
                break;
            }
            const GameObject* button = owner.Parent();
            if (button && button->GetComponent<Button>() && button->Parent())
                roles[PathBelow(*button->Parent(), popup.Owner()) + "/buttons" + size].push_back(
                    {PathBelow(owner, popup.Owner()), label->Text(), DrawnPixels(*label)});
        }
        return roles;
    }

    Session game;
    TextCache text{nullptr};  // measures only
};

TEST_P(ListTextSizeTest, TextsOfOneRoleInAListAreDrawnAtOneSize) {
    game.StartAndReachTheBoard();
    Scene& scene = SceneManager::ActiveScene();
    auto popups = [&scene] {
        std::vector<Popup*> found;
        for (const auto& root : scene.Roots())
            for (Popup* popup : root->GetComponentsInChildren<Popup>(true)) found.push_back(popup);
        return found;
    };
    // The lists open from their buttons; the other popups wait in the scene.
    for (const char* opener : {"Skins", "Settings"}) {
        game.host.Tap(UiSpaceOf(*scene.Find(opener)).ScreenBounds().Center());
        game.host.StepSeconds(0.6);
        for (Popup* popup : popups())
            if (popup->Showing()) popup->Close();
        game.host.StepSeconds(0.6);
    }
    ASSERT_GT(popups().size(), 5u);
    for (Popup* popup : popups()) {
        popup->Open();
        game.host.StepSeconds(0.6);
        for (const auto& [role, texts] : Roles(*popup)) {
            if (texts.size() < 2) continue;
            for (const Drawn& drawn : texts)
                EXPECT_NEAR(drawn.px, texts.front().px, 0.5f)
                    << popup->Owner().Name() << ", " << role << ": \"" << drawn.text << "\" (" << drawn.where
                    << ") beside \"" << texts.front().text << "\" (" << texts.front().where << ")";
        }
        popup->Close();
        game.host.StepSeconds(0.6);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ListTextSizeTest, ::testing::Values("English", "French", "Vietnamese", "Spanish"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
}  // namespace ly::game
