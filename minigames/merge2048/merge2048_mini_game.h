#pragma once
// The 2048 mini-game: a square board of numbered tiles. A swipe (or an arrow key) slides every tile
// as far as it goes; equal tiles that meet merge, and each merge flies gold worth half the new number
// to the gold counter. A move that moved something adds a tile and saves the board; a full board
// with no merge left ends the game (grayed tiles, then onWin). Opening always deals a new board; the
// menu offers to continue the saved one.

#include <set>
#include <vector>

#include "connect/controller/i_mini_game.h"
#include "foundation/pool/pooler.h"
#include "foundation/saved/money_store_object.h"
#include "minigames/host/board_background_view.h"
#include "minigames/host/camera_view.h"
#include "minigames/host/gold_icon_viewport_anchor.h"
#include "minigames/host/icon_fly_up.h"
#include "minigames/merge2048/merge2048_data_store.h"
#include "minigames/merge2048/tile_view.h"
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
#include "platform/touch_input.h"

namespace ly {

class Merge2048MiniGame : public Component, public IMiniGame {
public:
    Merge2048DataStore* dataStore = nullptr;
    Merge2048::BoardBgView::BoardBackgroundView* boardBg = nullptr;
    MiniGameCamera::CameraView* cameraView = nullptr;
    int boardSize = 4;
    float tileMoveSpeed = 18;  // cells per second
    GameObject* tileStore = nullptr;
    const Template* tileViewTemplate = nullptr;
    Hook<> onWin;
    IconFlyUp* iconFlyUpGenerator = nullptr;
    GoldIconViewPortAnchorInstance* goldIconViewPortAnchorInstance = nullptr;
    MoneyStoreObject* moneyStoreObject = nullptr;

    GameObject& SceneObject() override { return Owner(); }

    std::vector<Merge2048::TileView*> ActiveTiles();
    int MaxNumberInBoard();
    bool MovingTile() const { return !_movingTiles.empty(); }

    void ResetBoard();
    void RestoreData();
    // Throws "Direction is WRONG: (x, y)" for anything but the four unit steps.
    void MoveAllTile(Vector2Int dir);
    bool IsGameOvered();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slide {
        Merge2048::TileView* tile;
        Vector3 start;
        Vector3 target;
        float time;
    };

    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    Routine IeMoveAllTile(Vector2Int dir);
    void PlaceTiles(std::vector<Slide>& slides, float t);
    void TryMergeTiles();
    void FlyGold(Merge2048::TileView& tile);
    void GenerateRandomTile();
    Merge2048::TileView* GenerateTitle(int number, Vector2Int cell);
    void SaveBoard();
    void TryCheckAndDoGameOver();
    Routine IeGameOver();
    void ReturnAllTiles();

    Pooler _pooler;
    bool _canMoveTileWhenTouchUpdate = false;
    std::set<Merge2048::TileView*> _movingTiles;
    Subscription _downSubscription, _updateSubscription, _keySubscription;
};

}  // namespace ly
