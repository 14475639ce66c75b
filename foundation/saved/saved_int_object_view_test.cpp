/*
 * Puts the view on a scene object and records both hooks in one list, which checks the values,
 * their order and the silence while inactive.
 */
#include "foundation/saved/saved_int_object_view.h"

#include <gtest/gtest.h>

#include "foundation/saved/saved_scene_fixture.h"

namespace ly {
namespace {

class SavedIntObjectViewTest : public ::testing::Test, public SavedSceneFixture {};

TEST_F(SavedIntObjectViewTest, ShowsTheShiftedValueOnActivationAndEveryChangeWhileActive) {
    auto& level = MakeSaved<SavedDataIntObject>("Level", 0);

    std::vector<std::string> shown;
    auto object = GameObject::Create("LevelText");
    auto* view = object->AddComponent<SavedIntObjectView>();
    view->target = &level;
    view->delta = 1;
    view->updateIntCallBack.Bind([&](std::int32_t n) { shown.push_back("int " + std::to_string(n)); });
    view->updateStringCallBack.Bind([&](const std::string& s) { shown.push_back("text " + s); });
    // Target, delta and hooks must be set before this: joining the active scene enables the view,
    // which reports 0 + 1 at once.
    GameObject* placed = host.ActiveScene().AddRoot(std::move(object));
    EXPECT_EQ(shown, (std::vector<std::string>{"int 1", "text 1"}));

    level.AddInt(4);
    EXPECT_EQ(shown.back(), "text 5");
    placed->SetActive(false);
    // The level goes from 4 to 5 unheard; reactivation then reports 5 + 1 = 6 once.
    level.AddInt(1);
    placed->SetActive(true);
    level.AddInt(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"int 1", "text 1", "int 5", "text 5", "int 6", "text 6",
                                               "int 7", "text 7"}));
}

}  // namespace
}  // namespace ly
