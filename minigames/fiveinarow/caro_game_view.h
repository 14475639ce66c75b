#pragma once
// The five-in-a-row game's controller. The player drags an O stone from the tray onto a free cell;
// the computer answers with an X, searched on a worker thread over a copy of the board. Only the
// calculator's stop flag and the turn's result and calculated flag are shared with the worker;
// a stopped or abandoned turn never places its stone. Five in a row wins and is highlighted.

#include <atomic>
#include <memory>

#include "minigames/fiveinarow/caro_board_view.h"
#include "minigames/fiveinarow/caro_calculator.h"
#include "minigames/fiveinarow/caro_tray.h"
#include "minigames/fiveinarow/caro_views.h"
#include "minigames/host/camera_view.h"
#include "platform/engine/animator.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/threads.h"

namespace ly::Caro::GameView {

class GameView : public Component {
public:
    int gridSize = 13;
    BackgroundView::BackgroundView* backgroundView = nullptr;
    BoardView::BoardView* boardView = nullptr;
    MiniGameCamera::CameraDynamic* cameraView = nullptr;
    BackgroundBorderView* backgroundBorderView = nullptr;
    IconTrayView* iconTrayView = nullptr;
    StatusView* statusView = nullptr;
    caro::Difficult difficult = caro::Difficult::Normal;
    PopupEvent* popupEvent = nullptr;
    Hook<> actionPlaySoundPlace, actionPlaySoundGameOver, actionPlaySoundGameWin;
    Hook<> onGameNew, onGameEnd, onUserWin, onGameDraw;
    Hook<caro::Difficult> onUpdateDifficult;
    Hook<Vector3> onUserPlace;

    void SetDifficult(caro::Difficult value);
    void SetDifficultEasy() { SetDifficult(caro::Difficult::Easy); }
    void SetDifficultNormal() { SetDifficult(caro::Difficult::Normal); }
    void SetDifficultHard() { SetDifficult(caro::Difficult::Hard); }
    void Setup();
    void ResetGame() { Setup(); }
    void TryStopAiThread();
    void FakeWin() { OnWin(caro::CellType::O, {}); }

    bool UserControl() const { return _enableUserControl; }
    bool ComputerThinking() const { return _coComputerMove != 0 && IsRoutineRunning(_coComputerMove); }
    Vector2Int WorldToGridPos(Vector3 world) const;

protected:
    void OnDisable() override;

private:
    // What the worker hands back: written once by it, read only after `calculated` is seen set.
    struct Turn {
        caro::MoveResult result;
        std::atomic<bool> calculated{false};
    };

    void OnIconDrop(Vector3 world, caro::CellType cellType);
    void OnIconHighLight(Vector3 world, caro::CellType cellType);
    void OnCellPlaced(caro::CellType cellType);
    void OnWin(caro::CellType winner, std::vector<CellView::CellView*> line);
    // A full board without a five.
    void OnDraw();
    void EndGame(StatusView::Status status);
    Routine IeComputerMove();
    Routine IeWaitGiftsThenEnd();
    void PlaceComputerMove(Vector2Int p);

    RoutineId _coComputerMove = 0;
    std::shared_ptr<caro::CaroCalculator> _caroCalculator;
    WorkerThread _worker;
    bool _enableUserControl = false;
};

}  // namespace ly::Caro::GameView
