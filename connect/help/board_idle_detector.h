#pragma once
// BoardIdleDetector: how long the player has gone without removing a pair. The count moves in steps
// of half a second, restarts with every new board and every removed pair, and keeps running while
// the board is paused.

#include "connect/board/board_handle.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace ly {

class IBoardIdleDetector {
public:
    virtual ~IBoardIdleDetector() = default;
    // The idle time in seconds, at every step.
    virtual Event<float>& OnIdleTimeChanged() = 0;
};

class BoardIdleDetector : public Component, public IBoardIdleDetector {
public:
    static constexpr float StepSeconds = 0.5f;

    Event<float>& OnIdleTimeChanged() override { return _onIdleTimeChanged; }
    // Bound to the level generator's board-generated hook.
    void OnBoardGenerated(IBoardView* board);

private:
    Routine IeCount(BoardHandle board);

    Event<float> _onIdleTimeChanged;
    BoardHandle _boardView;
    RoutineId _count = 0;
    int _generation = 0;  // one per board
    float _idleTime = 0;
};

}  // namespace ly
