// The play of the board: the two-tile selection, the link test, and the removal of a pair with its
// line, pop and coins.

#include <algorithm>

#include "connect/board/board_view.h"
#include "connect/cells/cell_destroyed_animate_generator.h"
#include "foundation/money/dollar_fly_up_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "shell/sound/pop_sound_player.h"

namespace ly {

// Tapping a selected tile deselects it; a second tile settles the pair. Tap A, then B with another
// picture: the first pass clears [A, B], the second finds an empty list, adds B and returns with
// one tile selected. So the loop runs at most twice.
void BoardView::SelectCell(ICellView* cell) {
    // A tile that ends a selection without being removed starts the next one.
    while (true) {
        if (auto it = std::find(_selectingCell.begin(), _selectingCell.end(), cell);
            it != _selectingCell.end()) {
            _selectingCell.erase(it);
            cell->SetHighLight(false);
        } else {
            _selectingCell.push_back(cell);
            cell->SetHighLight(true);
        }
        if (_selectingCell.size() < 2) return;

        for (ICellView* selected : _selectingCell) selected->SetHighLight(false);
        ICellView* first = _selectingCell[0];
        ICellView* second = _selectingCell[1];
        // Pictures are compared, not icon indices, because different indices can show the same
        // picture. Listeners raised from here run before the selection is cleared below.
        if (first->TargetTexture() == second->TargetTexture()) TryDestroyCells(first, second);
        ClearSelectingCell();
        if (!cell->Showing()) return;
    }
}

void BoardView::ClearSelectingCell() {
    for (ICellView* cell : _selectingCell) cell->SetHighLight(false);
    _selectingCell.clear();
}

// A refused link can still leave a path, which may be drawn in red; an empty path draws nothing.
// Both tiles are hidden before CheckGameState(), so it sees the board without them, and the
// collect event comes last: for the final pair, listeners hear that the board is cleared first.
void BoardView::TryDestroyCells(ICellView* cell1, ICellView* cell2) {
    std::vector<Vector2Int> path;
    if (!CheckHaveLink(cell1->WorldPosition(), cell2->WorldPosition(), path)) {
        ShowRedLine(path);
        return;
    }
    PlayPop();
    ShowGreenLine(path);
    ShowGolds(path);
    DestroyCell(cell1);
    DestroyCell(cell2);
    CheckGameState();
    _onBoardCollectCells.Raise(cell1, cell2);
}

// Removes a pair without asking for a link, so there is no line and no gold. The showing check
// keeps a tile that is already gone from being removed and reported twice.
void BoardView::ForceDestroyCells(ICellView* cell1, ICellView* cell2) {
    if (cell1->TargetTexture() != cell2->TargetTexture()) {
        Log::Error("Cannot Destroy Cell Have Different TargetTexture!", this);
        return;
    }
    if (!cell1->Showing() || !cell2->Showing()) {
        Log::Error("Cannot Destroy Cell Inactivated!", this);
        return;
    }
    PlayPop();
    DestroyCell(cell1);
    DestroyCell(cell2);
    CheckGameState();
    _onBoardCollectCells.Raise(cell1, cell2);
}

void BoardView::DestroyCell(ICellView* cell) {
    if (cellDestroyedAnimateGenerator) cellDestroyedAnimateGenerator->Generate(*cell);
    cell->Hide();
}

void BoardView::PlayPop() {
    if (popSoundPlayerEvent) popSoundPlayerEvent->PlayAutoPitch();
}

std::vector<Vector3> BoardView::WorldPath(const std::vector<Vector2Int>& path) const {
    std::vector<Vector3> points;
    points.reserve(path.size());
    for (Vector2Int node : path) points.push_back(_positionConverter.WorldPosition(node));
    return points;
}

void BoardView::ShowGreenLine(const std::vector<Vector2Int>& path) {
    if (auto* line = greenLineView.Value()) line->Show(WorldPath(path));
    // A hide still pending from an earlier pair would cut this line short, so its timer is
    // replaced.
    if (_coHideGreenLine) StopRoutine(_coHideGreenLine);
    _coHideGreenLine = StartRoutine(IeHideLine(&greenLineView, GreenLineSeconds));
}

void BoardView::ShowRedLine(const std::vector<Vector2Int>& path) {
    if (path.empty() || !turnOnRedLineConfig || !turnOnRedLineConfig->Value()) return;
    if (_coHideRedLine) StopRoutine(_coHideRedLine);
    if (auto* line = redLineView.Value()) line->Show(WorldPath(path));
    _coHideRedLine = StartRoutine(IeHideLine(&redLineView, RedLineSeconds));
}

// Takes the holder, not the view, and reads it again after the wait, so a view that is unset by
// then is skipped.
Routine BoardView::IeHideLine(InterfaceObject<ILineView>* line, float delay) {
    co_await Seconds(delay);
    if (auto* view = line->Value()) view->Hide();
}

void BoardView::ShowGolds(const std::vector<Vector2Int>& path) {
    Camera* camera = CellStoreView()->CameraView();
    const auto points = WorldPath(path);
    // Coins may land after the board is gone, so they credit the saved values, never the board.
    auto credit = [gold = goldData, inGame = goldInGameData] { CreditGold(gold, inGame, GoldPerSegment); };
    // Pays once per segment, each coin starting at the segment's middle: four points give three
    // credits. Starting at 1 also makes an empty path pay nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 middle = (points[i - 1] + points[i]) / 2;
        const Vector3 viewPort = camera ? camera->WorldToViewportPoint(middle) : Vector3{0.5f, 0.5f, 0};
        FlyUpCoins(dollarFlyUpController, viewPort, 1, 0, nullptr, credit);
    }
}

}  // namespace ly
