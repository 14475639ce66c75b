/*
 * Setup() ties the board to its tile store, builds the collaborators over it and then starts
 * listening for touches and skin changes. A touch becomes a ray, a point on the board plane and
 * finally a tile to select. Tile queries go back to the store for what is showing now, except that
 * saving a paused board uses the list Pause() kept. The collaborators are empty until Setup(), so
 * most entry points test for them first.
 */
#include "connect/board/board_view.h"

#include "connect/link/link_process.h"

namespace ly {

void BoardView::Setup() {
    ICellStoreView* store = CellStoreView();
    if (!store) {
        Log::Error("Board has no cell store!", this);
        return;
    }
    store->Init();
    if (auto* line = greenLineView.Value()) line->Hide();
    if (auto* line = redLineView.Value()) line->Hide();
    const auto cells = store->ShowingCells();
    // The first showing tile marks the grid origin. The converter is assigned in place because the
    // dealer and the saved board are given this very member.
    _positionConverter = PositionConverter(cells.empty() ? Vector3::Zero() : cells.front()->WorldPosition());
    _boardPlane = Plane(store->WorldForward(), store->WorldCenter());
    _selectingCell.clear();
    // A repeated Setup() replaces the dealer, which also drops grid squares cached under the
    // earlier converter.
    _dealer.emplace(*store, _positionConverter, this);
    _fade.emplace(*this, *store, popSoundFadeInPlayerEvent);
    _savedBoard.emplace(dataSource, *store, _positionConverter);
    _dealer->FillTextures();
    _fingerDownSubscription =
        TouchInput::OnFingerDown().Listen([this](const Finger& finger) { OnFingerDown(finger); });
    if (shopStore) _skinChangedSubscription = shopStore->OnSkinChanged().Listen([this] { UpdateCellSkin(); });
    // The fresh deal above comes first, so tiles have pictures when nothing is restored. In-game
    // gold goes back to zero only when the load returns false.
    if (!_savedBoard->LoadOldDataIfNeed()) ResetGoldInGameData();
    // The skin goes on before the stuck check, because pairs are judged by texture.
    UpdateCellSkin();
    CheckGameStateWhenSetup();
    _fade->ShowAnimationFadeIn(SetupFadeInSeconds);
}

void BoardView::Clean() {
    Unsubscribe();
    if (_savedBoard) _savedBoard->CleanData();
}

// Both listeners capture this, so they must be dropped even if Clean() was not called.
void BoardView::OnDestroy() { Unsubscribe(); }

void BoardView::Unsubscribe() {
    _fingerDownSubscription.Reset();
    _skinChangedSubscription.Reset();
}

ICellStoreView* BoardView::CellStoreView() {
    if (!_cellStoreView) _cellStoreView = Owner().GetComponentInChildren<ICellStoreView>(true);
    return _cellStoreView;
}

std::vector<ICellView*> BoardView::ShowingCells() {
    ICellStoreView* store = CellStoreView();
    return store ? store->ShowingCells() : std::vector<ICellView*>{};
}

std::vector<Vector2Int> BoardView::GridPositions(const std::vector<ICellView*>& cells) const {
    std::vector<Vector2Int> positions;
    positions.reserve(cells.size());
    for (ICellView* cell : cells) positions.push_back(_positionConverter.GridPosition(cell->WorldPosition()));
    return positions;
}

void BoardView::OnFingerDown(const Finger& finger) {
    if (finger.isOverGui) return;
    // Any touch outside the GUI takes the red line away, whether or not it lands on a tile.
    if (auto* line = redLineView.Value()) line->Hide();
    ICellStoreView* store = CellStoreView();
    Camera* camera = store ? store->CameraView() : nullptr;
    const Ray ray = camera ? finger.GetRay(*camera) : Ray{};
    float enter = 0;
    // Without a store there is no camera, so this test also guards the use of store below. Raycast
    // fills enter with the distance along the ray.
    if (!camera || !_boardPlane.Raycast(ray, enter)) {
        Log::Error("Something went wrong!", this);
        return;
    }
    if (ICellView* cell = store->GetCell(ray.GetPoint(enter))) SelectCell(cell);
}

bool BoardView::CheckHaveLink(Vector3 worldPosition1, Vector3 worldPosition2,
                              std::vector<Vector2Int>& result) {
    // The squares come from the tiles showing now, so a removed tile's square is not among them.
    const auto positions = GridPositions(ShowingCells());
    LinkProcess link(positions);
    return link.GetLink(_positionConverter.GridPosition(worldPosition1),
                        _positionConverter.GridPosition(worldPosition2), MaxLinkSegments, result);
}

void BoardView::AddGold(double gold) { CreditGold(goldData, goldInGameData, gold); }

// Either total may be absent. An amount of 30 raises each one present by 30.
void BoardView::CreditGold(SavedDataDoubleObject* gold, SavedDataDoubleObject* goldInGame, double amount) {
    if (gold) gold->SetValue(gold->Value() + amount);
    if (goldInGame) goldInGame->SetValue(goldInGame->Value() + amount);
}

void BoardView::ShowHelp() {
    const CouplePick pick = GetCoupleCells();
    if (!pick.found) return;
    pick.cell1->SetShowingHint(true);
    pick.cell2->SetShowingHint(true);
}

CouplePick BoardView::GetCoupleCells() { return _dealer ? _dealer->GetCoupleCells() : CouplePick{}; }

void BoardView::SaveData() {
    // A paused board has hidden its tiles for a while; they are still the board in play.
    if (_savedBoard) _savedBoard->SaveData(Pausing() ? _hidingCellsByPause : ShowingCells());
}

void BoardView::ResetGoldInGameData() {
    if (goldInGameData) goldInGameData->SetValue(0);
}

void BoardView::UpdateCellSkin() {
    if (shopStore) {
        IShopItem* skin = shopStore->CurrentItem();
        for (ICellView* cell : ShowingCells()) cell->SetSkin(skin);
    }
    // A different skin can change which tiles look alike, so evenness is checked again. This needs
    // the dealer, which is why Setup() makes it before subscribing to skin changes.
    _dealer->FixWrongBoardIfNeed();
}

void BoardView::Shuffle() { ShuffleBoardWithEffect(); }

void BoardView::ShuffleBoardWithEffect() {
    // The shuffle runs between the two fades, while the pictures are hidden. The dealer exists
    // whenever the fade does, since Setup() makes both.
    if (_fade) _fade->ShowAnimationFadeOutThenFadeIn([this] { _dealer->ShuffleBoard(); }, nullptr);
}

void BoardView::ShuffleIfBoardStuck(bool withEffect) {
    if (!_dealer || !_dealer->NeedsShuffle()) return;
    Log::Info("Stuck!, Board Shuffled", this);
    if (withEffect)
        ShuffleBoardWithEffect();
    else
        _dealer->ShuffleBoard();
}

void BoardView::CheckGameState() {
    if (ShowingCells().empty())
        _onBoardCleared.Raise();
    else
        ShuffleIfBoardStuck(true);
}

// Shuffles without the effect because Setup() starts its own fade in right afterwards, which would
// stop a fade out before its middle callback had changed any picture.
void BoardView::CheckGameStateWhenSetup() {
    if (ShowingCells().empty())
        _onBoardCleared.Raise();
    else
        ShuffleIfBoardStuck(false);
}

// The kept list doubles as the paused flag. A second pause would overwrite it and lose the tiles
// Resume() has to show, hence the early return. Pausing a board with no showing tiles leaves it
// unpaused.
void BoardView::Pause() {
    if (Pausing()) {
        Log::Warning("Cannot Pause While It Pausing! RETURN!", this);
        return;
    }
    _hidingCellsByPause = ShowingCells();
    for (ICellView* cell : _hidingCellsByPause) cell->Hide();
}

void BoardView::Resume() {
    for (ICellView* cell : _hidingCellsByPause) cell->Show();
    // Emptying the list ends the pause, so saving reads the showing tiles again.
    _hidingCellsByPause.clear();
}

}  // namespace ly
