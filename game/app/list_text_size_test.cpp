// Texts of one role in a list (the names of the skins, the words on the row buttons, the buttons
// side by side under a message) are drawn at one size, and a readable one: measured with the fonts
// the window draws with, in every shipped language.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "connect/controller/game_controller.h"
#include "foundation/popup/popup.h"
#include "game/game_session_fixture.h"
#include "game/yard/pet_yard.h"
#include "platform/desktop/label_fit.h"
#include "platform/desktop/text_cache.h"
#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui_router.h"

namespace ly::game {
namespace {

// The path from `top` down to `object`, without `top`.
std::string PathBelow(const GameObject& object, const GameObject& top) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up && up != &top; up = up->Parent())
        path = up->Name() + "/" + path;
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
    float size;     // canvas units, as drawn
    float laidOut;  // the size it was laid out at
};

// Sharing one size must not leave a list unreadable: no text of a role is drawn below this, in
// canvas units (the toasts' body text size), nor below this share of the size it was laid out at.
constexpr float kSmallestReadable = 20;
constexpr float kSmallestShare = 0.6f;

class ListTextSizeTest : public ::testing::TestWithParam<const char*> {
protected:
    // Each role of the texts drawn under `top`: a label's path below a list row (the same in every
    // row) or the text of buttons side by side, among labels laid out at one font size; or the
    // caption on the lower rim of a button (the game screen's round buttons).
    std::map<std::string, std::vector<Drawn>> Roles(const GameObject& top) {
        std::map<std::string, std::vector<Drawn>> roles;
        const auto scales = InterfaceFitScales(text, CollectUiItems(), {});
        for (Label* label : top.GetComponentsInChildren<Label>()) {
            const auto drawn = scales.find(label);
            const Rect box = UiSpaceOf(label->Owner()).ScreenBounds();
            if (drawn == scales.end() || box.width <= 0 || box.height <= 0) continue;  // not drawn
            const float drawnSize = label->fontSize * drawn->second;  // canvas units, as drawn now
            const std::string size = " at " + std::to_string(int(label->fontSize));
            const GameObject& owner = label->Owner();
            for (const GameObject* row = owner.Parent(); row && row->Parent(); row = row->Parent()) {
                if (!HasBacking(*row)) continue;
                roles[PathBelow(owner, *row) + size].push_back(
                    {PathBelow(owner, top), label->Text(), drawnSize, label->fontSize});
                break;
            }
            const GameObject* button = owner.Parent();
            if (!button || !button->GetComponent<Button>() || !button->Parent()) continue;
            const Drawn drawnLabel{PathBelow(owner, top), label->Text(), drawnSize, label->fontSize};
            if (UiSpaceOf(owner).ScreenBounds().Center().y < UiSpaceOf(*button).ScreenBounds().Center().y)
                roles["captions"].push_back(drawnLabel);  // whatever size each was laid out at
            else
                roles[PathBelow(*button->Parent(), top) + "/buttons" + size].push_back(drawnLabel);
        }
        return roles;
    }

    // Roles gathered under all of `tops` (a caption role spans them).
    void ExpectOneReadableSize(const std::vector<const GameObject*>& tops) {
        std::map<std::string, std::vector<Drawn>> roles;
        for (const GameObject* top : tops)
            for (auto& [role, texts] : Roles(*top))
                for (Drawn& drawn : texts)
                    roles[role].push_back(
                        {top->Name() + "/" + drawn.where, drawn.text, drawn.size, drawn.laidOut});
        for (const auto& [role, texts] : roles)
            for (const Drawn& drawn : texts) {
                const std::string what = role + ": \"" + drawn.text + "\" (" + drawn.where + ")";
                EXPECT_NEAR(drawn.size, texts.front().size, 0.5f)
                    << what << " beside \"" << texts.front().text << "\" (" << texts.front().where << ")";
                EXPECT_GE(drawn.size, kSmallestReadable) << what;
                EXPECT_GE(drawn.size, drawn.laidOut * kSmallestShare) << what;
            }
    }

    Session game;
    TextCache text{nullptr};  // measures only
    DeviceLanguage language{GetParam()};
};

TEST_P(ListTextSizeTest, TextsOfOneRoleInAListAreDrawnAtOneReadableSize) {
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
        ExpectOneReadableSize({&popup->Owner()});
        popup->Close();
        game.host.StepSeconds(0.6);
    }
}

TEST_P(ListTextSizeTest, TheGameScreensButtonTextsAndCaptionsAreDrawnAtOneReadableSize) {
    game.StartAndReachTheBoard();
    SceneManager::ActiveScene().Find("Challenge")->SetActive(true);  // shown from a later level
    game.host.StepSeconds(0.1);
    std::vector<const GameObject*> roots;
    for (const auto& root : SceneManager::ActiveScene().Roots()) roots.push_back(root.get());
    ExpectOneReadableSize(roots);
}

TEST_P(ListTextSizeTest, TheYardsButtonTextsAreDrawnAtOneReadableSize) {
    game.StartAndReachTheBoard();
    Scene& scene = SceneManager::ActiveScene();
    scene.Find("PetYardScreen")->GetComponent<PetYardScreen>()->Show();
    game.host.StepSeconds(0.5);
    ExpectOneReadableSize({scene.Find("YardCanvas")});
}

TEST_P(ListTextSizeTest, TheMiniGamesButtonTextsAreDrawnAtOneReadableSize) {
    game.StartAndReachTheBoard();
    GameController* controller =
        AssetRegistry::Find<GameControllerInstance>("GameControllerInstance")->Instance();
    for (const char* opener : {"Play2048", "PlaySlide", "PlayFiveInARow"}) {
        SCOPED_TRACE(opener);
        game.TapObject("MiniGames");
        game.TapObject(opener);
        ASSERT_NE(controller->CurrentMiniGame(), nullptr);
        ExpectOneReadableSize(
            {&controller->CurrentMiniGame()->SceneObject().GetComponentInChildren<Canvas>()->Owner()});
        controller->HideCurrentMiniGame();
        game.host.StepSeconds(0.5);
    }
}

// A message on its own shrinks to fit its line, but not far: a language whose wording needs much
// more room than the layout gives shows a line visibly smaller than its neighbours.
TEST_P(ListTextSizeTest, PopupMessagesAreDrawnCloseToTheirLaidOutSize) {
    constexpr float kSmallestOwnShare = 0.85f;
    game.StartAndReachTheBoard();
    std::vector<Popup*> popups;
    for (const auto& root : SceneManager::ActiveScene().Roots())
        for (Popup* popup : root->GetComponentsInChildren<Popup>(true)) popups.push_back(popup);
    ASSERT_GT(popups.size(), 5u);
    for (Popup* popup : popups) {
        popup->Open();
        game.host.StepSeconds(0.6);
        const auto scales = InterfaceFitScales(text, CollectUiItems(), {});
        for (Label* label : popup->Owner().GetComponentsInChildren<Label>()) {
            const auto drawn = scales.find(label);
            if (drawn == scales.end() || !label->sizeGroup.empty() || label->Text().empty()) continue;
            EXPECT_GE(drawn->second, kSmallestOwnShare)
                << popup->Owner().Name() << "/" << label->Owner().Name() << ": \"" << label->Text() << "\"";
        }
        popup->Close();
        game.host.StepSeconds(0.6);
    }
}

// A wrapped message takes as many lines as its words need: they must fit the height laid out for
// them, or the last line runs into what stands below.
TEST_P(ListTextSizeTest, WrappedPopupMessagesFitTheirBoxes) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        TextCache drawing{renderer};
        game.StartAndReachTheBoard();
        std::vector<Popup*> popups;
        for (const auto& root : SceneManager::ActiveScene().Roots())
            for (Popup* popup : root->GetComponentsInChildren<Popup>(true)) popups.push_back(popup);
        int checked = 0;
        for (Popup* popup : popups) {
            popup->Open();
            game.host.StepSeconds(0.6);
            for (Label* label : popup->Owner().GetComponentsInChildren<Label>()) {
                if (!label->wrap || label->Text().empty() || !label->Owner().GetComponent<RectTransform>())
                    continue;
                const Rect box = UiSpaceOf(label->Owner()).ScreenBounds();  // canvas units at 720 x 1280
                const TextRequest request{Label::DefaultFont(label->bold),
                                          int(std::lround(label->fontSize)),
                                          0,
                                          int(box.width),
                                          0,
                                          label->Text()};
                const TextTexture drawn = drawing.Get(request);
                ASSERT_NE(drawn.texture, nullptr) << label->Text();
                EXPECT_LE(drawn.height, box.height) << popup->Owner().Name() << "/" << label->Owner().Name()
                                                    << ": \"" << label->Text() << "\"";
                ++checked;
            }
            popup->Close();
            game.host.StepSeconds(0.6);
        }
        EXPECT_GT(checked, 3) << "the popups' wrapped messages were found";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

INSTANTIATE_TEST_SUITE_P(Languages, ListTextSizeTest, kShippedLanguages, LanguageName);

}  // namespace
}  // namespace ly::game
