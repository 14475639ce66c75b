/*
 * Plays in an endless routine: wait, choose a pair, tap one cell, wait, tap the other. A new board
 * or enabling the object restarts the routine, stopping the one before, so two never tap at once.
 * The board is held by a handle and fetched again after each wait, since it may go in the
 * meantime.
 */
#include "connect/help/auto_play_manager.h"

#include <algorithm>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"

namespace ly {

void AutoPlayManager::OnBoardGenerated(IBoardView* boardView) {
    _boardView = boardView;
    // While inactive only the board is stored; OnEnable starts the play later.
    if (Owner().ActiveInHierarchy()) Restart();
}

void AutoPlayManager::OnBoardCleared() {
    if (_play) StopRoutine(_play);
    _play = 0;
}

void AutoPlayManager::OnEnable() { Restart(); }

void AutoPlayManager::Restart() {
    if (_play) StopRoutine(_play);
    _play = StartRoutine(IePlay());
}

float AutoPlayManager::SpeedFactor(int showingTiles) {
    // With 25 tiles q is 0.15 + 0.85 * 0.5 = 0.575 and the factor about 0.33, so a wait of 0.6
    // seconds becomes about 0.2. With no tiles q * q is 0.0225, which the clamp raises to 0.1.
    const float q = 0.15f + 0.85f * std::min(static_cast<float>(showingTiles) / 50.f, 1.f);
    return std::clamp(q * q, 0.1f, 1.f);
}

float AutoPlayManager::SpeedFactor() const {
    IBoardView* board = _boardView.Get();
    const int tiles = board ? static_cast<int>(board->CellStoreView()->ShowingCells().size()) : 0;
    return SpeedFactor(tiles);
}

float AutoPlayManager::Draw(float delay, float range) {
    // A delay of 0.6 with a range of 0.4 draws from 0.4 to 0.8.
    return Random::Range(delay - range / 2, delay + range / 2);
}

Routine AutoPlayManager::IePlay() {
    while (!_boardView) co_await NextFrame();
    for (;;) {
        co_await Seconds(Draw(delayDestroy, delayDestroyRange) * SpeedFactor());
        IBoardView* board = _boardView.Get();
        // Going round again is fine here and below, because the wait at the top keeps the loop
        // from spinning.
        if (!board) continue;
        const CouplePick pick = board->GetCoupleCells();
        ICellView* first = pick.cell1;
        ICellView* second = pick.cell2;
        std::vector<ICellView*> special;
        for (ICellView* cell : board->CellStoreView()->ShowingCells())
            if (cell->IsSpecial()) special.push_back(cell);
        std::vector<Vector2Int> path;
        // The special couple is tried even when the board found no pair, but only with exactly two
        // special cells showing.
        if (special.size() == 2 &&
            board->CheckHaveLink(special[0]->WorldPosition(), special[1]->WorldPosition(), path)) {
            first = special[0];
            second = special[1];
        } else if (!pick.found) {
            continue;
        }
        // Drops a selection already there, so that the next two taps form the chosen pair.
        board->ClearSelectingCell();
        board->SelectCell(first);
        co_await Seconds(Draw(delaySelect, delaySelectRange) * SpeedFactor());
        // The cells belong to the board they were picked from, so the second tap is skipped if
        // that board is no longer the current one.
        if (IBoardView* still = _boardView.Get(); still == board) still->SelectCell(second);
    }
}

}  // namespace ly
