/*
 * Runs the 2048 board. A swipe or arrow key starts a routine that works out every tile's target
 * from one snapshot, slides the tiles over several frames and merges pairs as tiles arrive. Each
 * merge sends gold flying to the counter. If anything moved, a new tile is dealt, the board is
 * saved and the end of the game is checked. The active tiles in the pool are the board itself, and
 * _movingTiles holds those still sliding, which blocks further moves until it is empty.
 */
#include "minigames/merge2048/merge2048_mini_game.h"
#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "minigames/merge2048/merge_rules.h"
#include "platform/keyboard.h"

namespace ly {

namespace {

constexpr float kGoldIconInterval = 0.02f;
// Each tile waits up to 1.5 seconds and fades for 1, so the greying ends within 2.5 seconds,
// before the pause.
constexpr float kGrayDelayMax = 1.5f, kGrayFade = 1.f, kGameOverPause = 0.5f;

// Keeps the order of the input, so an index found by the merge rules also selects the matching
// view.
std::vector<merge2048::Tile> RuleTiles(const std::vector<Merge2048::TileView*>& tiles) {
    std::vector<merge2048::Tile> result;
    for (auto* tile : tiles) result.push_back({tile->GridPosition(), tile->Number()});
    return result;
}

}  // namespace

void Merge2048MiniGame::OnEnable() {
    ReturnAllTiles();
    float n = static_cast<float>(boardSize);
    // Cells are centred on whole coordinates, so a board of 4 spans -0.5 to 3.5 and its centre is
    // (4 - 1) / 2 = 1.5.
    cameraView->Setup({(n - 1) / 2, (n - 1) / 2}, n);
    boardBg->Setup({-0.5f, -0.5f}, n);
    ResetBoard();
    _downSubscription = TouchInput::OnFingerDown().Listen([this](const Finger& f) { OnFingerDown(f); });
    _updateSubscription = TouchInput::OnFingerUpdate().Listen([this](const Finger& f) { OnFingerUpdate(f); });
    _keySubscription = ArrowKeys::OnPressed().Listen([this](Vector2Int dir) { MoveAllTile(dir); });
}

void Merge2048MiniGame::OnDisable() {
    // The listeners capture `this`, so they are dropped whenever the component is disabled.
    _downSubscription.Reset();
    _updateSubscription.Reset();
    _keySubscription.Reset();
    // Routines end with the object; no tile is left half-way through a move.
    _movingTiles.clear();
}

std::vector<Merge2048::TileView*> Merge2048MiniGame::ActiveTiles() {
    std::vector<Merge2048::TileView*> tiles;
    if (!tileViewTemplate) return tiles;
    for (IObjPooler* pooled : _pooler.GetPooler(*tileViewTemplate).ListActive())
        if (auto* tile = dynamic_cast<Merge2048::TileView*>(pooled)) tiles.push_back(tile);
    return tiles;
}

int Merge2048MiniGame::MaxNumberInBoard() {
    int best = 0;
    for (auto* tile : ActiveTiles()) best = std::max(best, tile->Number());
    // An empty board counts as 2, so the spawn rule is never given 0.
    return best == 0 ? 2 : best;
}

void Merge2048MiniGame::ReturnAllTiles() { _pooler.InActiveAll(); }

void Merge2048MiniGame::ResetBoard() {
    ReturnAllTiles();
    // A new game starts with as many tiles as the board is wide.
    for (int i = 0; i < boardSize; ++i) GenerateRandomTile();
}

// With nothing saved the current board stays as it is; otherwise the saved tiles replace it.
void Merge2048MiniGame::RestoreData() {
    Merge2048DataStore::DataList saved = dataStore->GetSavedData();
    if (saved.Empty()) {
        Log::Info("Saved Data Is Blank! RETURN!", this);
        return;
    }
    ReturnAllTiles();
    std::set<std::pair<int, int>> taken;
    for (const auto& entry : saved) {
        // A hand-edited save may hold anything: tiles off the board, on a taken cell or not a
        // power of two above 1 are left out rather than breaking the board.
        Vector2Int cell = entry && entry->gridPosition ? entry->gridPosition->ToVector() : Vector2Int{-1, -1};
        bool onBoard = cell.x >= 0 && cell.y >= 0 && cell.x < boardSize && cell.y < boardSize;
        // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, 6 & 5 is 4
        // and fails. The test for 2 or more comes first because 0 and 1 would pass the bit test.
        bool number = entry && entry->number >= 2 && (entry->number & (entry->number - 1)) == 0;
        // The insert comes last, so only an otherwise valid tile claims its cell.
        if (!onBoard || !number || !taken.insert({cell.x, cell.y}).second) {
            Log::Warning("Saved tile left out: not a tile of this board", this);
            continue;
        }
        GenerateTitle(entry->number, cell);
    }
}

void Merge2048MiniGame::OnFingerDown(const Finger& finger) {
    // Arms one move for this touch. The move clears the flag, so a long drag shifts the board once
    // until a finger goes down again.
    if (!finger.isOverGui) _canMoveTileWhenTouchUpdate = true;
}

void Merge2048MiniGame::OnFingerUpdate(const Finger& finger) {
    if (finger.isOverGui || finger.startedOverGui || !_canMoveTileWhenTouchUpdate) return;
    Camera* camera = cameraView->GetCamera();
    // Both points are converted to world space, so the swipe is measured in board units rather
    // than pixels.
    Vector3 start =
        camera->ScreenToWorldPoint({finger.startScreenPosition.x, finger.startScreenPosition.y, 0});
    Vector3 now = camera->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y, 0});
    if (std::optional<Vector2Int> dir = merge2048::SwipeDirection((now - start).XY())) {
        _canMoveTileWhenTouchUpdate = false;
        MoveAllTile(*dir);
    }
}

void Merge2048MiniGame::MoveAllTile(Vector2Int dir) {
    merge2048::CheckDirection(dir);
    // Input during a slide is dropped, not queued.
    if (MovingTile()) return;
    StartRoutine(IeMoveAllTile(dir));
}

Routine Merge2048MiniGame::IeMoveAllTile(Vector2Int dir) {
    std::vector<Merge2048::TileView*> tiles = ActiveTiles();
    // Every target is computed from this snapshot, taken before any tile moves, so the order of
    // the tiles does not affect the result.
    std::vector<merge2048::Tile> board = RuleTiles(tiles);
    auto numberAt = [&board](Vector2Int p) -> std::optional<int> {
        for (const auto& tile : board)
            if (tile.cell == p) return tile.number;
        return std::nullopt;
    };
    std::vector<Slide> slides;
    float maxTime = 0;
    for (auto* tile : tiles) {
        Vector2Int from = tile->GridPosition();
        Vector2Int to = merge2048::TargetCell(from, tile->Number(), dir, boardSize, numberAt);
        Vector2Int d = to - from;
        // Duration follows distance at constant speed: 3 cells at speed 10 take 0.3 seconds, and a
        // tile that stays takes 0.
        float time = std::sqrt(static_cast<float>(d.x * d.x + d.y * d.y)) / tileMoveSpeed;
        slides.push_back({tile, {float(from.x), float(from.y), 0}, {float(to.x), float(to.y), 0}, time});
        maxTime = std::max(maxTime, time);
        if (time > 0) _movingTiles.insert(tile);
    }
    // Has to be read before the loop, because _movingTiles empties as tiles arrive.
    bool moved = !_movingTiles.empty();
    for (float t = 0; t < maxTime; t += Time::DeltaTime()) {
        PlaceTiles(slides, t);
        co_await NextFrame();
    }
    // The loop ends before placing anything at maxTime; this last step puts each remaining tile
    // exactly on its target and clears it from _movingTiles.
    PlaceTiles(slides, maxTime);
    TryMergeTiles();
    // A move that shifts nothing deals no tile and saves nothing.
    if (!moved) co_return;
    GenerateRandomTile();
    // Saved after the spawn so that the stored board includes the new tile. The game-over check
    // follows, since it may delete this save.
    SaveBoard();
    TryCheckAndDoGameOver();
}

void Merge2048MiniGame::PlaceTiles(std::vector<Slide>& slides, float t) {
    for (Slide& slide : slides) {
        if (!slide.tile->Owner().ActiveSelf()) continue;  // merged away
        // A tile with zero time is placed at its target directly, which avoids dividing by zero.
        float p = slide.time > 0 ? std::clamp(t / slide.time, 0.f, 1.f) : 1.f;
        slide.tile->SetLocalPosition(slide.start + (slide.target - slide.start) * p);
        // The erase succeeds only once per tile, so each arrival triggers a single merge pass.
        if (t >= slide.time && _movingTiles.erase(slide.tile) > 0) TryMergeTiles();
    }
}

// Merges one pair per round and reads the active tiles again, since a merge removes a tile and
// shifts the indices. It ends when no pair is left.
void Merge2048MiniGame::TryMergeTiles() {
    for (;;) {
        std::vector<Merge2048::TileView*> tiles = ActiveTiles();
        std::vector<bool> moving;
        for (auto* tile : tiles) moving.push_back(_movingTiles.count(tile) > 0);
        auto pair = merge2048::FindMergePair(RuleTiles(tiles), moving);
        if (!pair) return;
        Merge2048::TileView* kept = tiles[pair->first];
        tiles[pair->second]->Inactive();
        // Two tiles of 4 leave one of 8. The number is doubled before FlyGold, which bases the
        // reward on it.
        kept->SetNumber(kept->Number() * 2);
        kept->PlayAnimMerge();
        FlyGold(*kept);
    }
}

void Merge2048MiniGame::FlyGold(Merge2048::TileView& tile) {
    Vector2 from = cameraView->GetCamera()->WorldToViewportPoint(tile.GetTransform().Position()).XY();
    Vector2 to =
        goldIconViewPortAnchorInstance ? goldIconViewPortAnchorInstance->Viewport() : Vector2{0.1f, 0.95f};
    // The callback captures the store and the reward by value, so it needs neither this component
    // nor the tile when the icon lands.
    MoneyStoreObject* gold = moneyStoreObject;
    float reward = merge2048::MergeReward(tile.Number());
    iconFlyUpGenerator->Generate(from, to, 1, kGoldIconInterval, nullptr, [gold, reward] {
        if (gold) gold->SetMoney(gold->Money() + reward);
    });
}

void Merge2048MiniGame::GenerateRandomTile() {
    int base = merge2048::SpawnBase(MaxNumberInBoard(), boardSize);
    int number = merge2048::SpawnValue(base, Random::Value());
    std::vector<Vector2Int> free = merge2048::FreeCells(RuleTiles(ActiveTiles()), boardSize);
    // A full board gets no tile.
    if (free.empty()) return;
    GenerateTitle(number, free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))]);
}

// Returns null when the pool supplies no tile.
Merge2048::TileView* Merge2048MiniGame::GenerateTitle(int number, Vector2Int cell) {
    auto* tile = _pooler.GetObj<Merge2048::TileView>(tileViewTemplate, tileStore);
    if (!tile) return nullptr;
    tile->SetNumber(number);
    tile->SetGridPosition(cell);
    tile->Active();
    tile->PlayAnimFadeIn();
    // A reused tile may still be grey from the last game over.
    tile->SetGrayFactor(0);
    return tile;
}

void Merge2048MiniGame::SaveBoard() {
    Merge2048DataStore::DataList list = Merge2048DataStore::DataList::New();
    for (auto* tile : ActiveTiles()) {
        auto entry = std::make_shared<Merge2048DataStore::Data>();
        entry->gridPosition = std::make_shared<Int2>(tile->GridPosition());
        entry->number = tile->Number();
        list.Add(entry);
    }
    dataStore->SaveData(list);
}

bool Merge2048MiniGame::IsGameOvered() {
    return merge2048::IsGameOvered(RuleTiles(ActiveTiles()), boardSize);
}

void Merge2048MiniGame::TryCheckAndDoGameOver() {
    if (!IsGameOvered()) return;
    // The finished board is removed at once, so it cannot be restored even if the greying below is
    // cut short.
    dataStore->DeleteData();
    StartRoutine(IeGameOver());
}

Routine Merge2048MiniGame::IeGameOver() {
    std::vector<Merge2048::TileView*> tiles = ActiveTiles();
    std::vector<float> delays;
    float total = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        delays.push_back(Random::Value() * kGrayDelayMax);
        // The total is the moment the last tile finishes: delays of 0.6 and 1.2 give 2.2 seconds.
        total = std::max(total, delays.back() + kGrayFade);
    }
    auto apply = [&](float t) {
        for (std::size_t i = 0; i < tiles.size(); ++i)
            tiles[i]->SetGrayFactor(t < delays[i] ? 0.f : (t - delays[i]) / kGrayFade);
    };
    for (float t = 0; t < total; t += Time::DeltaTime()) {
        apply(t);
        co_await NextFrame();
    }
    // The loop stops short of the total, so the final state is applied separately.
    apply(total);
    co_await Seconds(kGameOverPause);
    onWin.Invoke();
}

}  // namespace ly
