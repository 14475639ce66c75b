/*
 * Takes one switch through a press, an outside change and a spell of inactivity, comparing what it
 * shows with the saved value.
 */
#include "foundation/ui/saved_switch_view.h"

#include <gtest/gtest.h>

#include "foundation/saved/saved_scene_fixture.h"

namespace ly::Ui {
namespace {

TEST(SavedSwitchViewTest, FlipsTheSavedValueAndShowsWhateverIsInForce) {
    SavedSceneFixture fixture;
    auto& music = fixture.MakeSaved<SavedDataBoolObject>("MusicOn", true);
    auto object = GameObject::Create("MusicSwitch");
    auto* view = object->AddComponent<SavedSwitchView>();
    view->target = &music;
    view->stateText = object->CreateChild("State")->AddComponent<Label>();
    view->stateImage = object->CreateChild("Icon")->AddComponent<Image>();
    view->onSprite = Sprite::Plain({10, 10});
    view->offSprite = Sprite::Plain({20, 20});
    // Activation draws the saved default, true, before any change has happened.
    GameObject* placed = fixture.host.ActiveScene().AddRoot(std::move(object));
    EXPECT_EQ(view->stateText->Text(), "On");
    EXPECT_EQ(view->stateImage->sprite, view->onSprite);

    // Nothing here asks the view to redraw, so "Off" below shows that the change event came back
    // to it.
    view->Flip();
    EXPECT_FALSE(music.Value());
    EXPECT_EQ(view->stateText->Text(), "Off");
    EXPECT_EQ(view->stateImage->sprite, view->offSprite);

    music.SetValue(true);  // changed elsewhere
    EXPECT_EQ(view->stateText->Text(), "On");

    placed->SetActive(false);
    // The saved value is now false under a label that says "On"; the refresh in OnEnable closes
    // that gap.
    music.SetValue(false);
    EXPECT_EQ(view->stateText->Text(), "On") << "an inactive switch stops listening";
    placed->SetActive(true);
    EXPECT_EQ(view->stateText->Text(), "Off") << "and catches up when shown again";
}

}  // namespace
}  // namespace ly::Ui
