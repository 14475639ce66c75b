#pragma once
// The sliding puzzle around its board: the marker that makes it a mini-game, the preview of the whole
// picture, the backdrop fitted to the camera, the saved-board status, the grid-size stepper, the
// hint that points at a movable piece, and the game view that sets them up and pays a solved board.

#include <functional>

#include "connect/controller/i_mini_game.h"
#include "foundation/popup/popup.h"
#include "foundation/saved/saved_data_objects.h"
#include "minigames/host/board_background_view.h"
#include "minigames/host/camera_view.h"
#include "minigames/host/reward_config.h"
#include "minigames/slide/slide_board_view.h"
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
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly {

class PopupGiftHelper;

// The sliding puzzle's root: nothing but the mini-game marker.
class SlideGame : public Component, public IMiniGame {
public:
    GameObject& SceneObject() override { return Owner(); }
};

class TileTextureView : public Component {
public:
    SpriteRenderer* targetRenderer = nullptr;
    SpriteRenderer* frontRenderer = nullptr;  // the overlay, drawn over the picture when set

    // The picture and overlay of a piece; the overlay keeps its aspect and stays centred.
    void Setup(Sprite* tex, Sprite* frontTex, Rect normalizedRect);
};

class FullImageView : public Component {
public:
    TileTextureView* tileTextureView = nullptr;

    void Setup(Vector2 topRightOfBoard, float boxSize, float space, Sprite* texture, Sprite* frontTexture);
};

namespace Slide::Popups {
// The puzzle's menu, opened after a prize; what it offers is scene content.
class PopupMenu : public Popup {};
}  // namespace Slide::Popups

namespace Slide::BackgroundView {
class BackgroundView : public Component {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    // Scales the picture to cover the whole view of `targetCamera`.
    void Setup(Camera* targetCamera);
};
}  // namespace Slide::BackgroundView

class SavedBoardStatusView : public Component {
public:
    SlideGameDataStore* data = nullptr;
    Hook<> onHaveExistData;
    Hook<> onHaveNotExistData;

    void CheckExistData(int n);
};

class ChangeGridSizeHelper : public Component {
public:
    SavedDataIntObject* target = nullptr;
    int minSize = 3;
    int maxSize = 6;

    void Change(int delta);
};

class TutorialView : public Component {
public:
    Slide::BoardView::BoardView* boardView = nullptr;
    float delayShow = 0.4f;
    GameObject* hint = nullptr;  // the bubble that points at the piece

    void ShowTutorial();
    void HideTutorial();

private:
    Routine IeShow();
    Slide::BoardView::TileView* _targetTile = nullptr;
};

namespace Slide::GameView {
class GameView : public Component {
public:
    Slide::BoardView::BoardView* boardView = nullptr;
    FullImageView* fullImageView = nullptr;
    MiniGameCamera::CameraView* cameraView = nullptr;
    Merge2048::BoardBgView::BoardBackgroundView* boardBackgroundView = nullptr;
    float fullImageBoxSize = 1.6f;
    float fullImageSpace = 0.4f;
    Sprite* texture = nullptr;
    Sprite* frontTexture = nullptr;
    PopupGiftHelper* popupGiftHelper = nullptr;
    RewardConfig* rewardConfig = nullptr;
    Hook<> actionShowInterstitial;
    Popup* popupMenu = nullptr;  // the puzzle's own menu, opened after a prize

    void Setup(Sprite* targetBackTexture, Sprite* targetFrontTexture, int targetGridSize);
    void ChangeSize(int size) { Setup(texture, frontTexture, size); }
    void ChangeSizeAndTryRestoreBackup(int size);
    void TriggerWin();
    int GridSize() const { return _gridSize; }

private:
    int _gridSize = 3;
};
}  // namespace Slide::GameView

}  // namespace ly
