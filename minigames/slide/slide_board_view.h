#pragma once
// The sliding puzzle's board: n x n cells, n*n - 1 picture pieces and one empty cell. A tap on a
// piece in the empty cell's row or column slides it and every piece between one cell towards the
// empty cell; the board is saved per grid size after each slide and solved when every piece is home.
// One slide at a time. Pieces appear one by one when play starts.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "foundation/pool/pooler.h"
#include "minigames/slide/slide_game_data_store.h"
#include "minigames/slide/slide_rules.h"
#include "minigames/slide/slide_tile_view.h"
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
#include "shell/sound/pop_sound_player.h"

namespace ly::Slide::BoardView {

class BoardView : public Component {
public:
    PopSoundPlayerEvent* popSoundFadeInPlayerEvent = nullptr;
    const Template* tileViewTemplate = nullptr;
    float tileMoveTime = 0.12f;
    Hook<> onWin;
    Hook<int> onWinWithGridSize;
    Hook<> onTileStartMove;
    Hook<> onTileMoved;
    Hook<> onStartPlay;
    Hook<int> onStartPlayWithGridSize;
    SlideGameDataStore* slideGameDataStore = nullptr;

    virtual void Setup(Sprite* texture, Sprite* frontTexture, int gridSize);
    virtual void BackupData();
    virtual void RemoveBackupData();
    virtual void RestoreData();
    virtual void Shuffle();
    virtual void StartPlay();
    virtual void StartPlayAtBackupData();

    std::vector<TileView*> Tiles();
    TileView* GetAMovableTile();
    int GridSize() const { return _gridSize; }
    bool Playing() const { return _startPlay; }
    bool Moving() const { return !_movingTile.empty(); }
    void OnTileClick(TileView* tile);
    // An arrow key slides the piece beside the empty cell into it, in the key's direction.
    void OnArrow(Vector2Int dir);
    bool IsSolved();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build(Sprite* texture, Sprite* frontTexture, int gridSize, bool shuffle);
    bool IsFree(Vector2Int cell);
    TileView* TileAt(Vector2Int cell);
    std::optional<std::vector<std::pair<TileView*, Vector2Int>>> FindMoveData(Vector2Int p);
    void MoveTile(const std::optional<std::vector<std::pair<TileView*, Vector2Int>>>& data);
    Routine IeMoveTile(std::vector<std::pair<TileView*, Vector2Int>> data);
    void OnTileMoved();
    void UpdateHighLight();
    Routine IeShowAnimationFadeIn();

    Pooler _pooler;
    std::map<TileView*, Vector2Int> _targetTileGridPos;
    int _gridSize = 3;
    Sprite* _texture = nullptr;
    Sprite* _frontTexture = nullptr;
    bool _startPlay = false;
    std::set<TileView*> _movingTile;
    Subscription _keySubscription;
};

}  // namespace ly::Slide::BoardView
