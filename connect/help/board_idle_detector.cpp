#include "connect/help/board_idle_detector.h"

namespace ly {

void BoardIdleDetector::OnBoardGenerated(IBoardView* board) {
    _boardView = board;
    ++_generation;
    if (_count) StopRoutine(_count);
    _count = StartRoutine(IeCount(_boardView));
}

Routine BoardIdleDetector::IeCount(BoardHandle board) {
    _idleTime = 0;
    if (board) {
        // The board outlives no level; a handle keeps its removals from reaching a detector that is
        // gone, and a later board's count from being reset by an old board.
        Handle<BoardIdleDetector> self(this);
        const int generation = _generation;
        board->OnBoardCollectCells().Subscribe([self, generation](ICellView*, ICellView*) {
            if (self && self->_generation == generation) self->_idleTime = 0;
        });
    }
    for (;;) {
        co_await Seconds(StepSeconds);
        _idleTime += StepSeconds;
        _onIdleTimeChanged.Raise(_idleTime);
    }
}

}  // namespace ly
