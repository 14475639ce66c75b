/*
 * Runs one timed offer per board as a routine: it waits until enough tiles are gone, picks two
 * equal tiles without a link, then watches them frame by frame until they are removed, unlocked or
 * out of time. The collect and unlock listeners only set flags, which the routine reads on its
 * next turn. An unlock hands the couple to a second routine, which removes it after a delay and
 * pays. Init has to run for a new board, because it stops the old run and clears what that left
 * behind.
 */
#include "connect/special/special_cell_manager.h"

#include <string>
#include <vector>

#include "ads_analytics/analytic_controller.h"
#include "foundation/list_utilities.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace ly {

namespace {

int ShowingCount(IBoardView& board) { return static_cast<int>(board.CellStoreView()->ShowingCells().size()); }

}  // namespace

void SpecialCellManager::Init(IBoardView* boardView) {
    if (_run) StopRoutine(_run);
    _run = 0;
    StopOffer();
    // The old couple's cells belong to the old board, so they are unmarked only while that board
    // still exists.
    if (_couple.found && _boardView) Mark(_couple, false);
    _couple = {};
    _boardView = boardView;
    ++_generation;
    _run = StartRoutine(IeRun(_boardView));
}

void SpecialCellManager::StopOffer() {
    if (!item) return;
    // Hide is raised only for an offer that is showing, so repeated calls do not announce the end
    // twice.
    _unlockSubscription.Reset();
    if (item->Showing()) item->Hide();
}

CouplePick SpecialCellManager::GetCoupleCells() const {
    IBoardView* board = _boardView.Get();
    if (!board) return {};
    auto cells = board->CellStoreView()->ShowingCells();
    // Shuffling first makes the earliest match a random one; the loops then try each unordered
    // pair once.
    ListUtilities::Shuffle(cells);
    std::vector<Vector2Int> path;
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (cells[i]->TargetTexture() == cells[j]->TargetTexture() &&
                !board->CheckHaveLink(cells[i]->WorldPosition(), cells[j]->WorldPosition(), path))
                return {true, cells[i], cells[j]};
    return {};
}

void SpecialCellManager::Mark(const CouplePick& couple, bool special) {
    couple.cell1->SetIsSpecial(special);
    couple.cell2->SetIsSpecial(special);
}

Routine SpecialCellManager::IeRun(BoardHandle board) {
    if (!board || !item) co_return;
    const int n = ShowingCount(*board.Get());
    if (n < minCellCountToShow) {
        Log::Info("Break Not Show", this);
        co_return;
    }
    // With 48 tiles and a factor of 0.5 the limit is 24, so the offer starts once 23 or fewer are
    // showing.
    const float cellCountToShow = Random::Range(0.5f, 0.8f) * static_cast<float>(n);
    Log::Info("Start Wait To Destroy " + std::to_string(static_cast<float>(n) - cellCountToShow) + " Cells!",
              this);
    // A paused board shows no tile at all; that is not progress.
    for (;;) {
        if (!board) co_return;
        const int showing = ShowingCount(*board.Get());
        if (showing > 0 && static_cast<float>(showing) < cellCountToShow) break;
        co_await NextFrame();
    }

    _couple = GetCoupleCells();
    if (!_couple.found) {
        Log::Info("Cannot Find Couple!", this);
        co_return;
    }
    Log::Info("Start Show!", this);
    callBackWhenShow.Raise();
    // The flags may still be set from an earlier board's offer.
    _forceUnlock = false;
    _coupleRemoved = false;
    _unlockSubscription = item->OnUnlock().Listen([this] { _forceUnlock = true; });
    Handle<SpecialCellManager> self(this);
    const int generation = _generation;
    // This listener is not held in a Subscription, so it can outlast the run; the handle and the
    // generation make it ignore calls meant for an earlier board. One couple tile in the collected
    // pair is enough, even if its partner there was a third tile.
    board->OnBoardCollectCells().Subscribe([self, generation](ICellView* cell1, ICellView* cell2) {
        if (!self || self->_generation != generation || !self->_couple.found) return;
        for (ICellView* cell : {cell1, cell2})
            if (cell == self->_couple.cell1 || cell == self->_couple.cell2) self->_coupleRemoved = true;
    });
    item->Show();
    Mark(_couple, true);

    for (float t = 0; t < timeShow;) {
        if (!board) co_return;
        // With 30 seconds in all, 7.5 seconds gone sends 0.75.
        item->UpdateTimeRemain(1 - t / timeShow);
        if (_coupleRemoved) {
            Log::Info("Destroyed! TimeRemain:" + std::to_string(timeShow - t), this);
            if (auto* analytics = AnalyticController::Instance())
                analytics->LogEvent("user_destroy_couple_gold");
            StopOffer();
            PayPrize(board, _couple);
            _couple = {};
            co_return;
        }
        // A reshuffle that leaves both tiles with equal pictures keeps the couple as it is.
        if (_couple.cell1->TargetTexture() != _couple.cell2->TargetTexture()) {
            // Reshuffled: the offer moves to another couple and keeps its clock.
            Mark(_couple, false);
            _couple = GetCoupleCells();
            if (!_couple.found) {
                Log::Info("Board Shuffle and Cannot Find Any Couple!", this);
                StopOffer();
                co_return;
            }
            Mark(_couple, true);
        }
        // Checked after the reshuffle step, so the delayed removal receives the couple that is
        // marked now.
        if (_forceUnlock) {
            Log::Info("Forced Unlocked!", this);
            _unlockSubscription.Reset();
            StartRoutine(IeForceDestroy(board, _couple));
            co_return;
        }
        co_await NextFrame();
        if (!_clockHeld && ShowingCount(*board.Get()) > 0) t += Time::DeltaTime();
    }
    Mark(_couple, false);
    _couple = {};
    Log::Info("TimeOut!", this);
    StopOffer();
}

// The couple is taken by value, so it stays the same through the delay whatever happens to
// _couple.
Routine SpecialCellManager::IeForceDestroy(BoardHandle board, CouplePick couple) {
    co_await Seconds(UnlockDelaySeconds);
    StopOffer();
    if (!board) co_return;
    board->ForceDestroyCells(couple.cell1, couple.cell2);
    PayPrize(board, couple);
    // A different couple chosen in the meantime is left alone.
    if (_couple.cell1 == couple.cell1) _couple = {};
}

void SpecialCellManager::PayPrize(BoardHandle board, const CouplePick& couple) {
    // A prize of 200 over two tiles of 10 coins gives 10 gold per coin.
    const double perCoin = item->Gold() / (2.0 * CoinsPerTile);
    Camera* camera = board->CellStoreView()->CameraView();
    Handle<SpecialCellManager> self(this);
    SavedDataDoubleObject* fallback = goldData;
    // Captures no pointer to the manager, so a coin that lands after the manager is gone is still
    // credited: to the board if it lives, otherwise to the saved gold.
    auto credit = [board, fallback, perCoin] {
        if (IBoardView* alive = board.Get())
            alive->AddGold(perCoin);
        else if (fallback)
            fallback->SetValue(fallback->Value() + perCoin);
    };
    auto generated = [self] {
        if (self) self->callBackWhenGoldGenerate.Raise();
    };
    for (ICellView* cell : {couple.cell1, couple.cell2}) {
        const Vector3 viewport = camera ? camera->WorldToViewportPoint(cell->WorldPosition()) : Vector3{};
        if (dollarFlyUpController)
            dollarFlyUpController->Generate(viewport, CoinsPerTile, CoinSpacingSeconds, generated, credit);
        else
            for (int coin = 0; coin < CoinsPerTile; ++coin) {
                generated();
                credit();
            }
    }
}

}  // namespace ly
