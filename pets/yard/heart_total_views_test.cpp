/*
 * Checks when the pointer to the score table shows, with the level and the passed flag kept in an
 * in-memory store. The view starts inactive, so each test sets its values first and then activates
 * the object, or changes the level while it is active to exercise the subscription.
 */
#include "pets/yard/heart_total_views.h"

#include <gtest/gtest.h>

#include "foundation/saved/fake_data_storage.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

class LeaderboardTutorialViewTest : public ::testing::Test {
protected:
    LeaderboardTutorialViewTest() {
        level.sourceData.objTarget = &store;
        level.dataKey = "LevelIndex";
        passed.sourceData.objTarget = &store;
        passed.dataKey = "PassedTutorialLeaderboard";
        auto root = GameObject::Create("HeartTotal");
        pointer = root->CreateChild("Pointer");
        view = root->AddComponent<LeaderboardTutorialView>();
        view->tutView = pointer;
        view->levelIndex = &level;
        view->minLevelIndexToShow = 6;
        view->passedTutorial = &passed;
        // Switched off before it joins the scene, so the view is not enabled until a test does it.
        root->SetActive(false);
        // Taken before the move hands ownership to the scene.
        object = root.get();
        host.ActiveScene().AddRoot(std::move(root));
    }

    FakeDataStorage store;
    SavedDataIntObject level;
    SavedDataBoolObject passed;
    HeadlessHost host;
    GameObject* object = nullptr;
    GameObject* pointer = nullptr;
    LeaderboardTutorialView* view = nullptr;
};

TEST_F(LeaderboardTutorialViewTest, ShownFromItsLevelUntilPassedAndCheckedOnEveryActivation) {
    // Levels 5 and 6 lie on either side of the minimum of 6; the last case shows that the flag
    // outweighs a level that is high enough.
    const struct {
        int level;
        bool passed;
        bool shown;
    } cases[] = {{5, false, false}, {6, false, true}, {40, false, true}, {6, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.passed ? ", passed" : ""));
        // The values change while the view is inactive, so the result must come from the
        // activation.
        object->SetActive(false);
        level.SetValue(c.level);
        passed.SetValue(c.passed);
        object->SetActive(true);
        EXPECT_EQ(pointer->ActiveSelf(), c.shown);
    }
}

TEST_F(LeaderboardTutorialViewTest, FollowsTheLevelWhileActiveAndGoesForGoodOncePassed) {
    level.SetValue(5);
    object->SetActive(true);
    EXPECT_FALSE(pointer->ActiveSelf());
    level.SetValue(6);
    EXPECT_TRUE(pointer->ActiveSelf()) << "a level change while on screen";
    view->OnPassedTut();
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_TRUE(passed.Value());
    // Still above the minimum, so only the stored flag keeps the pointer hidden on the next
    // activation.
    level.SetValue(7);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(pointer->ActiveSelf());

    object->SetActive(false);
    // Not passed and at level 8 the pointer would show if the view still heard the change.
    passed.SetValue(false);
    level.SetValue(8);
    EXPECT_FALSE(pointer->ActiveSelf()) << "no longer listening while inactive";
}

}  // namespace
}  // namespace ly
