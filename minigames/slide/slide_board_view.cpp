/*
 * Builds the board, takes input and drives slides through to the win. No table records which piece
 * is in which cell: that is read back from each piece's local position, so building, restoring and
 * sliding all work by placing pieces. A tap or arrow key passes through OnTileClick, FindMoveData
 * and MoveTile to the routine IeMoveTile, which ends in OnTileMoved to highlight, save and test
 * for the win. Setup comes first, because shuffling, restoring and playing use the pieces, sprites
 * and grid size it leaves behind. A non-empty _movingTile blocks new slides.
 */
#include "minigames/slide/slide_board_view.h"
#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/keyboard.h"

namespace ly::Slide::BoardView {

namespace {

// The whole fade-in lasts kAppearSeconds whatever the number of pieces; kPopGap is the least time
// between two pop sounds.
constexpr float kAppearSeconds = 0.7f, kPopGap = 0.05f;

std::string CellText(Vector2Int p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// One cell is one local unit, with the piece's centre on whole coordinates; TileView::GridPosition
// rounds back to the same cell.
Vector3 CellPosition(Vector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0}; }

}  // namespace

void BoardView::OnEnable() {
    _keySubscription = ArrowKeys::OnPressed().Listen([this](Vector2Int dir) { OnArrow(dir); });
}

void BoardView::OnDisable() {
    _keySubscription.Reset();
    // A piece left in the set would make OnTileClick refuse every later tap.
    _movingTile.clear();
}

std::vector<TileView*> BoardView::Tiles() {
    std::vector<TileView*> tiles;
    if (!tileViewTemplate) return tiles;
    for (IObjPooler* pooled : _pooler.GetPooler(*tileViewTemplate).ListActive())
        if (auto* tile = dynamic_cast<TileView*>(pooled)) tiles.push_back(tile);
    return tiles;
}

void BoardView::Setup(Sprite* texture, Sprite* frontTexture, int gridSize) {
    Build(texture, frontTexture, gridSize, false);
}

void BoardView::Shuffle() { Build(_texture, _frontTexture, _gridSize, true); }

void BoardView::Build(Sprite* texture, Sprite* frontTexture, int gridSize, bool shuffle) {
    _pooler.InActiveAll();
    _texture = texture;
    _frontTexture = frontTexture;
    _gridSize = gridSize;
    int n = gridSize;
    Vector2 size = texture ? texture->pixelSize : Vector2{};
    std::vector<Rect> pieces = slide::CropPieces(static_cast<int>(size.x), static_cast<int>(size.y), n);
    _targetTileGridPos.clear();
    std::vector<int> order(static_cast<std::size_t>(n * n - 1));
    // order[i] is the 0-based item placed on cell i. Unshuffled, item i sits on cell i, which is
    // its home.
    if (shuffle) {
        std::mt19937 random = Random::Fresh();
        order = slide::GetShuffleIndexes(n, random);
    } else {
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    }
    for (int i = 0; i < n * n - 1; ++i) {
        int item = order[static_cast<std::size_t>(i)];
        auto* tile = _pooler.GetObj<TileView>(tileViewTemplate, &Owner());
        if (!tile) return;
        // The cell comes from i but the picture and number come from item. With n = 3, i = 0 and
        // item = 4, tile 5 shows pieces[4], starts at (0, 2) and has its home at (1, 1). The last
        // cell, n*n - 1, gets no tile and is the empty one.
        tile->Setup(texture, frontTexture, pieces[static_cast<std::size_t>(item)], item + 1,
                    CellPosition(slide::CellOf(i, n)));
        tile->SetActionClick([this, tile] { OnTileClick(tile); });
        _targetTileGridPos[tile] = slide::CellOf(item, n);
    }
}

void BoardView::StartPlay() {
    // Taps, arrows and OnTileMoved do nothing until this is set.
    _startPlay = true;
    StartRoutine(IeShowAnimationFadeIn());
    onStartPlay.Invoke();
    onStartPlayWithGridSize.Invoke(_gridSize);
    UpdateHighLight();
}

void BoardView::StartPlayAtBackupData() {
    // Restoring comes first so that the highlight and the order of appearance follow the restored
    // places. If the save is refused, play starts on the board as it stands.
    RestoreData();
    StartPlay();
}

void BoardView::BackupData() {
    SlideGameDataStore::Board board = SlideGameDataStore::Board::New();
    // The empty cell is not written; it is the one cell that no entry names.
    for (TileView* tile : Tiles()) board.Set(std::make_shared<Int2>(tile->GridPosition()), tile->Number());
    slideGameDataStore->SaveData(_gridSize, board);
}

void BoardView::RemoveBackupData() { slideGameDataStore->RemoveSavedData(_gridSize); }

void BoardView::RestoreData() {
    SlideGameDataStore::Board saved = slideGameDataStore->GetSavedData(_gridSize);
    if (saved.Count() == 0) {
        Log::Warning("Cannot Restore Data Because Saved Data Is Blank! RETURN!", this);
        return;
    }
    std::vector<TileView*> tiles = Tiles();
    if (tiles.size() != saved.Count()) {
        Log::Warning(
            "Cannot Restore Data Because Saved Data Element Count Different With Current Board Element "
            "Count!",
            this);
        return;
    }
    // A hand-edited save may name cells off the board, one cell twice or a number twice: such a
    // board cannot be placed without losing a piece, so it is refused whole.
    std::set<std::pair<int, int>> cells;
    std::set<int> numbers;
    bool sound = true;
    saved.ForEach([&](const std::shared_ptr<Int2>& cell, int number) {
        // A null cell fails here before its coordinates are read.
        bool onBoard = cell && cell->x >= 0 && cell->y >= 0 && cell->x < _gridSize && cell->y < _gridSize;
        // insert reports false in second for a duplicate, so a repeated cell or number turns sound
        // false, and it stays false.
        sound = sound && onBoard && cells.insert({cell->x, cell->y}).second && numbers.insert(number).second;
    });
    if (!sound) {
        Log::Warning("Cannot Restore Data Because Saved Data Is Not A Board Of This Size!", this);
        return;
    }
    // Pieces are matched by number and only moved, so their pictures, click actions and home cells
    // from Build remain valid.
    saved.ForEach([&](const std::shared_ptr<Int2>& cell, int number) {
        for (TileView* tile : tiles)
            if (tile->Number() == number) tile->SetLocalPosition(CellPosition(cell->ToVector()));
    });
    Log::Warning("Restored Board!", this);
}

bool BoardView::IsFree(Vector2Int cell) {
    // Cells off the board are never free, which lets GetAMovableTile ask about the cell right of
    // the last column.
    bool onBoard = cell.x >= 0 && cell.y >= 0 && cell.x < _gridSize && cell.y < _gridSize;
    return onBoard && TileAt(cell) == nullptr;
}

TileView* BoardView::TileAt(Vector2Int cell) {
    for (TileView* tile : Tiles())
        if (tile->GridPosition() == cell) return tile;
    return nullptr;
}

void BoardView::OnTileClick(TileView* tile) {
    if (!_startPlay) return;
    if (_movingTile.count(tile)) {
        Log::Warning("Click to Moving Tile! Break!", this);
        return;
    }
    // GridPosition rounds, so a piece in mid-slide may report either its old or its new cell; no
    // move is worked out until all have landed.
    if (!_movingTile.empty()) {
        Log::Warning("Have some tile moving! Break!", this);
        return;
    }
    MoveTile(FindMoveData(tile->GridPosition()));
}

void BoardView::OnArrow(Vector2Int dir) {
    if (!_startPlay || !Owner().ActiveInHierarchy()) return;
    for (int x = 0; x < _gridSize; ++x)
        for (int y = 0; y < _gridSize; ++y)
            if (IsFree({x, y})) {
                // The piece that moves along dir stands on the opposite side of the gap. With the
                // gap at (2, 0) and dir (1, 0), the piece at (1, 0) moves right. At the board's
                // edge TileAt finds nothing and the key is ignored.
                if (TileView* tile = TileAt(Vector2Int{x, y} - dir)) OnTileClick(tile);
                return;
            }
}

std::optional<std::vector<std::pair<TileView*, Vector2Int>>> BoardView::FindMoveData(Vector2Int p) {
    auto moves = slide::FindMoveData(p, _gridSize, [this](Vector2Int cell) { return IsFree(cell); });
    if (!moves) {
        Log::Warning("Cannot Find Move Data At " + CellText(p) + "!", this);
        return std::nullopt;
    }
    std::vector<std::pair<TileView*, Vector2Int>> data;
    for (const slide::TileMove& move : *moves) data.push_back({TileAt(move.from), move.to});
    return data;
}

void BoardView::MoveTile(const std::optional<std::vector<std::pair<TileView*, Vector2Int>>>& data) {
    // Tapping outside the gap's row and column gives no data, and there is nothing to animate.
    if (!data || data->empty()) return;
    for (const auto& [tile, target] : *data)
        if (_movingTile.count(tile)) {
            Log::Warning("Cannot Move A Tile Moving! Return", this);
            return;
        }
    StartRoutine(IeMoveTile(*data));
}

// The list is taken by value because the routine is suspended between frames and outlives the
// caller's local data.
Routine BoardView::IeMoveTile(std::vector<std::pair<TileView*, Vector2Int>> data) {
    onTileStartMove.Invoke();
    std::vector<Vector3> starts;
    for (const auto& [tile, target] : data) {
        _movingTile.insert(tile);
        starts.push_back(tile->LocalPosition());
    }
    float total = tileMoveTime;
    // With a tileMoveTime of 0 the loop is skipped, so t / total never divides by zero and the
    // pieces jump straight to their targets.
    for (float t = 0; t < total; t += Time::DeltaTime()) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            Vector3 end = CellPosition(data[i].second);
            data[i].first->SetLocalPosition(starts[i] + (end - starts[i]) * (t / total));
        }
        co_await NextFrame();
    }
    for (const auto& [tile, target] : data) {
        // The loop stops before t / total reaches 1, so each piece is set exactly on its cell
        // here.
        tile->SetLocalPosition(CellPosition(target));
        _movingTile.erase(tile);
    }
    // Runs after every piece has landed and left _movingTile, so the save and the win test read
    // final cells.
    OnTileMoved();
}

bool BoardView::IsSolved() {
    for (TileView* tile : Tiles()) {
        auto home = _targetTileGridPos.find(tile);
        if (home == _targetTileGridPos.end() || home->second != tile->GridPosition()) return false;
    }
    return true;
}

void BoardView::OnTileMoved() {
    if (!_startPlay) return;
    UpdateHighLight();
    onTileMoved.Invoke();
    BackupData();
    if (IsSolved()) {
        // The solved board was saved just above; it is removed before the win hooks run, so their
        // listeners find no save for this size.
        RemoveBackupData();
        onWin.Invoke();
        onWinWithGridSize.Invoke(_gridSize);
    }
}

void BoardView::UpdateHighLight() {
    std::vector<TileView*> tiles = Tiles();
    for (TileView* tile : tiles) tile->SetHighLight(false);
    // Numbers are tried in rising order and the first misplaced one ends the search, so at most
    // one piece is lit, and none on a solved board.
    for (int number = 1; number <= _gridSize * _gridSize - 1; ++number)
        for (TileView* tile : tiles)
            if (tile->Number() == number && _targetTileGridPos[tile] != tile->GridPosition()) {
                tile->SetHighLight(true);
                return;
            }
}

TileView* BoardView::GetAMovableTile() {
    // Only a piece that can move right counts, so the result is null when the gap is in the
    // leftmost column.
    for (TileView* tile : Tiles())
        if (IsFree(tile->GridPosition() + Vector2Int{1, 0})) return tile;
    return nullptr;
}

Routine BoardView::IeShowAnimationFadeIn() {
    std::vector<TileView*> tiles = Tiles();
    // Pieces appear by rows from the top, left to right within a row.
    std::stable_sort(tiles.begin(), tiles.end(), [](TileView* a, TileView* b) {
        Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
        if (pa.y != pb.y) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    for (TileView* tile : tiles) tile->Owner().SetActive(false);
    std::size_t count = tiles.size(), shown = 0;
    double lastPop = -1;
    auto show = [&](std::size_t index) {
        tiles[index]->Owner().SetActive(true);
        tiles[index]->PlayAnimFadeIn();
        double now = Time::GameTime();
        // A negative lastPop means no sound yet, so the first piece always qualifies.
        if (lastPop < 0 || now - lastPop >= kPopGap) {
            lastPop = now;
            // Pitch climbs from 1 to 2 over the pieces: with 8 of them, index 0 gives 1 and index
            // 7 gives 2. A single piece keeps 1 and avoids dividing by zero.
            float pitch = 1 + (count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0);
            if (popSoundFadeInPlayerEvent) popSoundFadeInPlayerEvent->Play(pitch);
        }
    };
    for (float t = 0; t <= kAppearSeconds; t += Time::DeltaTime()) {
        // The number that should be visible by now: with 8 pieces at t = 0.35 it is 4. A slow
        // frame shows several at once to catch up.
        auto due = static_cast<std::size_t>(std::nearbyint(static_cast<float>(count) * t / kAppearSeconds));
        for (; shown < std::min(due, count); ++shown) show(shown);
        co_await NextFrame();
    }
    // A long last frame can step past kAppearSeconds with pieces still hidden; they are shown
    // here.
    for (; shown < count; ++shown) show(shown);
}

}  // namespace ly::Slide::BoardView
