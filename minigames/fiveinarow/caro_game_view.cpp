/*
 * Runs a game between the player, who drops O stones from the tray, and the computer, which
 * answers with X. A drop goes to the board, whose callbacks either end the game or start a routine
 * that searches on a worker thread and places the reply on return. User control is off from the
 * player's stone until that reply, and stays off once the game has ended. Setup and OnDisable both
 * stop a running search first.
 */
#include "minigames/fiveinarow/caro_game_view.h"

#include <cmath>

#include "foundation/popup/gift_popups.h"
#include "platform/engine.h"

namespace ly::Caro::GameView {

void GameView::SetDifficult(caro::Difficult value) {
    difficult = value;
    onUpdateDifficult.Invoke(value);
}

void GameView::OnDisable() { TryStopAiThread(); }

// Stop must come before Join, or the join would wait for the whole search. The routine is stopped
// too, so it cannot wake later and place a stone from the abandoned turn.
void GameView::TryStopAiThread() {
    if (_caroCalculator) _caroCalculator->Stop();
    _caroCalculator.reset();
    if (_coComputerMove) StopRoutine(_coComputerMove);
    _coComputerMove = 0;
    // The stopped search ends at its next expansion; nothing of it is used.
    _worker.Join();
}

void GameView::Setup() {
    SetDifficult(difficult);
    TryStopAiThread();
    _enableUserControl = true;
    float n = static_cast<float>(gridSize);
    // Cells are centred on whole numbers, so a 15-cell board spans 0 to 14 and its middle is 7,
    // not 7.5.
    Vector2 centre{(n - 1) / 2, (n - 1) / 2};
    backgroundView->Setup(gridSize);
    cameraView->Setup(centre, n);
    backgroundBorderView->Setup(centre, {n, n});
    iconTrayView->Setup({centre.x, -2}, gridSize);
    iconTrayView->OnIconDrop = [this](Vector3 p, caro::CellType c) { OnIconDrop(p, c); };
    iconTrayView->OnIconHighLight = [this](Vector3 p, caro::CellType c) { OnIconHighLight(p, c); };
    iconTrayView->Owner().SetActive(true);
    boardView->Setup(gridSize);
    boardView->OnCellPlaced = [this](caro::CellType c) { OnCellPlaced(c); };
    boardView->OnWin = [this](caro::CellType w, std::vector<CellView::CellView*> line) {
        OnWin(w, std::move(line));
    };
    statusView->Show(StatusView::Status::Playing);
    onGameNew.Invoke();
}

Vector2Int GameView::WorldToGridPos(Vector3 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(world);
    return {static_cast<int>(std::lround(local.x)), static_cast<int>(std::lround(local.y))};
}

void GameView::OnIconHighLight(Vector3 world, caro::CellType cellType) {
    if (!_enableUserControl) return;
    Vector2Int cell = WorldToGridPos(world);
    if (boardView->GetCell(cell))
        boardView->HideHighLight();
    else
        boardView->ShowHighLight(cellType, {cell});
}

// Place runs the board's callbacks before it returns, so on a winning drop onUserWin fires before
// onUserPlace. A drop off the board or on a taken cell changes nothing.
void GameView::OnIconDrop(Vector3 world, caro::CellType cellType) {
    if (!_enableUserControl) return;
    if (boardView->Place(WorldToGridPos(world), cellType)) onUserPlace.Invoke(world);
}

// Called for both colours, but only an O stone starts the computer's turn; answering X as well
// would make the computer reply to itself.
void GameView::OnCellPlaced(caro::CellType cellType) {
    if (cellType == caro::CellType::O) {
        if (_coComputerMove) StopRoutine(_coComputerMove);
        _enableUserControl = false;
        _coComputerMove = StartRoutine(IeComputerMove());
    }
    actionPlaySoundPlace.Invoke();
}

Routine GameView::IeComputerMove() {
    auto calculator = std::make_shared<caro::CaroCalculator>(boardView->GetDataMap(), difficult);
    _caroCalculator = calculator;
    auto turn = std::make_shared<Turn>();
    // The lambda holds its own shares of the calculator and the turn, so both outlive this
    // routine's frame if the routine is stopped while the search runs.
    _worker = WorkerThread([calculator, turn] {
        turn->result = calculator->GetNextMove(caro::CellType::X);
        turn->calculated.store(true, std::memory_order_release);
    });
    // The frame keeps the turn alive while it waits; the condition holds a plain pointer, since
    // a capture that owns something in a co_await temporary is a known compiler fault.
    Turn* waiting = turn.get();
    // The acquire load pairs with the worker's release store, so once the flag reads true the
    // result written before it is visible here. Join then has only the thread's exit to wait for.
    co_await Until([waiting] { return waiting->calculated.load(std::memory_order_acquire); });
    _worker.Join();
    _caroCalculator.reset();
    caro::BestMoveStatus* result = turn->result.get();
    if (auto* position = dynamic_cast<caro::PositionMoveStatus*>(result)) {
        PlaceComputerMove(position->Position);
    } else if (dynamic_cast<caro::DrawnMoveStatus*>(result)) {
        Log::Error("Drawn!", this);
        OnDraw();
    } else if (auto* interrupted = dynamic_cast<caro::InterruptMoveStatus*>(result)) {
        if (!interrupted->Error.empty()) Log::Error(interrupted->Error, this);
        Log::Error("Interrupted!", this);
    } else {
        Log::Error("Default Result!", this);
    }
    _coComputerMove = 0;
    // A win above has already ended the game and hidden the tray.
    if (iconTrayView->Owner().ActiveSelf()) _enableUserControl = true;
}

void GameView::PlaceComputerMove(Vector2Int p) {
    boardView->ShowHighLight(caro::CellType::X, {p});
    boardView->Place(p, caro::CellType::X);
    actionPlaySoundPlace.Invoke();
}

void GameView::OnWin(caro::CellType winner, std::vector<CellView::CellView*> line) {
    std::vector<Vector2Int> cells;
    for (CellView::CellView* stone : line) cells.push_back(stone->GridPosition());
    boardView->ShowHighLight(winner, cells);
    EndGame(winner == caro::CellType::O ? StatusView::Status::OWin : StatusView::Status::XWin);
    if (winner == caro::CellType::O) {
        actionPlaySoundGameWin.Invoke();
        onUserWin.Invoke();
        StartRoutine(IeWaitGiftsThenEnd());
    } else {
        actionPlaySoundGameOver.Invoke();
        onGameEnd.Invoke();
    }
}

void GameView::OnDraw() {
    EndGame(StatusView::Status::Draw);
    actionPlaySoundGameOver.Invoke();
    onGameDraw.Invoke();
    onGameEnd.Invoke();
}

// The hidden tray also marks the game as over: after a winning computer stone, IeComputerMove
// finds it inactive and leaves user control off.
void GameView::EndGame(StatusView::Status status) {
    statusView->Show(status);
    iconTrayView->Owner().SetActive(false);
    _enableUserControl = false;
}

// Holds back onGameEnd after the player's win until no gift popup is showing. The frame skipped
// first gives a popup opened in answer to onUserWin time to appear; with no popupEvent the wait
// ends at once.
Routine GameView::IeWaitGiftsThenEnd() {
    PopupEvent* popups = popupEvent;
    co_await NextFrame();
    co_await Until([popups] { return !popups || !IsGiftPopupShowing(*popups); });
    onGameEnd.Invoke();
}

}  // namespace ly::Caro::GameView
