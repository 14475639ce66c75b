#pragma once
// What the three mini-game templates share: the services they are wired to, and builders for their
// camera, full-view backdrop, world pictures and labels, overlay canvas and reward icons.
//
// A mini-game is placed far from the board in the world and drawn by its own camera over the main
// one; its controls sit on its own canvas, below the popup canvas so prize popups cover it.

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/button.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly {
class GameControllerInstance;
class GoldIconViewPortAnchorInstance;
class IconFlyUp;
class PopupGiftHelper;
class RewardConfig;
class SavedDataIntObject;
namespace MiniGameCamera {
class CameraView;
}
}  // namespace ly

namespace ly::game {

struct MiniGameServices {
    GameControllerInstance* gameControllerInstance = nullptr;
    GoldIconViewPortAnchorInstance* goldAnchor = nullptr;
    PopupGiftHelper* popupGiftHelper = nullptr;
    RewardConfig* slideReward = nullptr;
    SavedDataIntObject* slideGridSize = nullptr;
    SavedDataIntObject* slidePicture = nullptr;
    Camera* uiCamera = nullptr;  // the main camera: viewport points to the screen
};

MiniGameServices& MiniGames();

inline constexpr int kMiniGameCanvasOrder = 15;

// The mini-game's camera, drawn over the main one, as a child of `root`.
template <typename View>
View* MakeMiniGameCamera(GameObject* root, Color background);
MiniGameCamera::CameraView* MakeCameraNode(GameObject* root, MiniGameCamera::CameraView* view,
                                           Color background);

// A world picture (plain rectangle when `picture` is empty) of `size` units.
SpriteRenderer* MakeSprite(GameObject* parent, const std::string& name, const std::string& picture,
                           Vector2 size, Color color, int order);
Label* MakeWorldLabel(GameObject* parent, const std::string& name, float fontSize, Color color, int order);
// The mini-game's own canvas, left inactive like every canvas until its parts are wired.
GameObject* MakeMiniGameCanvas(GameObject* root);
// Reward icons flying over the mini-game to the gold counter.
IconFlyUp* MakeIconFlyUp(GameObject* canvas);
// The Back button at the top left: leaves the mini-game through the game controller.
Button* MakeBackButton(GameObject* canvas);
// A title at the top of the overlay.
Label* MakeTitle(GameObject* canvas, const std::string& text);

template <typename View>
View* MakeMiniGameCamera(GameObject* root, Color background) {
    GameObject* node = root->CreateChild("Camera");
    auto* view = node->AddComponent<View>();
    MakeCameraNode(root, view, background);
    return view;
}

}  // namespace ly::game
