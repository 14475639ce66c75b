/*
 * Builds two separate scene roots, the tutorial's node and the hand it points with, and leaves
 * both inactive. The tutorial gets the hand and a press action, and the level generator passes it
 * each new board through Init.
 */
#include "game/prefabs/board_tutorial.h"

#include "connect/tutorial/tutorial_manager.h"
#include "game/game_services.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"

namespace ly::game {

namespace {

// Above the tiles and their markers.
constexpr int kHandSortingOrder = 50;

}  // namespace

GameObject* BuildBoardTutorial(Scene& scene, LevelGenerator& generator) {
    GameObject* node = scene.CreateRoot("BoardTutorial");
    // Switched off before the component is added, so the tutorial is not enabled while its fields
    // are still unset.
    node->SetActive(false);
    auto* tutorial = node->AddComponent<TutorialManager>();
    tutorial->dataStore = Services().store;

    // The finger's tip sits on the tile's centre; the hand hangs below it.
    GameObject* hand = scene.CreateRoot("TutorialHand");
    auto* picture = hand->AddComponent<SpriteRenderer>();
    picture->sprite = Sprite::Load("pictures/icons/hand.png");
    picture->size = Vector2{0.8f, 0.8f};
    picture->sortingOrder = kHandSortingOrder;
    auto* tap = hand->AddComponent<Animator>();
    // Rises from 0 to 1 at the middle and falls back, so the hand shrinks to 0.8 after 0.15 of the
    // 0.3 seconds and ends at full size.
    const AnimationCurve press({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    tap->AddClip({"Press", 0.3f, false, {{TweenProperty::Scale, {1, 1, 1}, {0.8f, 0.8f, 1}, press}}, {}});
    tap->MapTrigger("Press", "Press");
    hand->SetActive(false);
    tutorial->handPointer = hand;
    tutorial->pointAnimPress.Bind([tap] { tap->SetTrigger("Press"); });

    // The generator may hold this binding longer than the tutorial lives, so the handle is tested
    // before each call.
    Handle<TutorialManager> handle(tutorial);
    generator.eventBoardGenerated.Bind([handle](IBoardView* board) {
        if (handle) handle->Init(board);
    });
    return node;
}

}  // namespace ly::game
