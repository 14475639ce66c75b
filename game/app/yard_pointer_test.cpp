// A sleeping pet's "tap to feed" pointer, measured with the window's fonts: wherever along the walk
// the pet fell asleep, the words stay inside the yard's view in every shipped language.

#include <gtest/gtest.h>

#include <cmath>

#include "game/game_session_fixture.h"
#include "game/yard/pet_yard.h"
#include "pets/behaviour/pet_view.h"
#include "pets/yard/pet_area_view.h"
#include "platform/desktop/text_cache.h"
#include "platform/engine/label.h"

namespace ly::game {
namespace {

// Each shipped language gets its own run, with the language passed to the fixture as the test's
// parameter. The test opens the yard, buys a pet and turns its pointer on. It measures the words
// once in pixels, then puts the pet at 13 places, facing both ways at each. After every move it
// steps the game and compares the words' edges, in world units, with the camera's range.
class YardPointerTest : public ::testing::TestWithParam<const char*> {
protected:
    Session game;
    TextCache text{nullptr};  // measures only
    DeviceLanguage language{GetParam()};
};

TEST_P(YardPointerTest, TheFeedPointerStaysInViewWhereverThePetIs) {
    game.StartAndReachTheBoard();
    Services().levelIndex->SetValue(Services().requireLevelIndexToGetPet->Value());
    Scene& scene = SceneManager::ActiveScene();
    scene.Find("PetYardScreen")->GetComponent<PetYardScreen>()->Show();
    auto* yard = scene.Find("PetYard")->GetComponent<PetAreaView>();
    ASSERT_TRUE(game.host.StepUntil([&] { return yard->IsOpen(); }, 300));
    Services().petContent->pets->data.front()->BuyNewPet();
    game.host.StepSeconds(0.2);
    // Stops here on an empty list, since front() below needs an element.
    ASSERT_FALSE(yard->ListGeneratedPet().empty());
    auto* pet = dynamic_cast<PetView*>(&yard->ListGeneratedPet().front()->Self());
    ASSERT_NE(pet, nullptr);
    pet->tutorialView->SetActive(true);
    Label* words = pet->tutorialView->GetComponentInChildren<Label>();
    ASSERT_NE(words, nullptr);
    int widthPx = 0, heightPx = 0;
    ASSERT_TRUE(text.Measure(Label::DefaultFont(words->bold), int(words->fontSize), words->Text(), widthPx,
                             heightPx));

    const float low = yard->CamMin().x, high = yard->CamMax().x;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        // Across the walk range, both ways, as the pet may face either side.
        const float from = yard->minPetAnchor->Position().x, to = high - yard->camPaddingWidth;
        // Both ends are tried: i = 0 gives from, i = 3 a quarter of the way, i = 12 gives to.
        const float x = from + (to - from) * float(i) / kSteps;
        for (float facing : {1.f, -1.f}) {
            Transform& body = pet->GetTransform();
            body.SetPosition({x, body.Position().y, body.Position().z});
            Vector3 scale = body.LocalScale();
            // fabs drops the sign left by the previous turn, so facing alone decides the side.
            body.SetLocalScale({std::fabs(scale.x) * facing, scale.y, scale.z});
            game.host.Step();
            // A mirrored parent makes the scale negative, but a width must stay positive: 200
            // pixels at character size 0.05 and scale -1 give 10 units.
            const float width = float(widthPx) * words->characterSize *
                                std::fabs(words->Owner().GetTransform().LossyScale().x);
            // The anchor is the share of the width left of the position: at 10, with anchor 0.5
            // and width 4, the words span 8 to 12.
            const float left = words->Owner().GetTransform().Position().x -
                               Label::AlignmentAnchor(words->alignment).x * width;
            EXPECT_GE(left, low) << "\"" << words->Text() << "\" with the pet at " << x;
            EXPECT_LE(left + width, high) << "\"" << words->Text() << "\" with the pet at " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, YardPointerTest, kShippedLanguages, LanguageName);

}  // namespace
}  // namespace ly::game
