#pragma once
// A board in play as a feature keeps it between frames: it reads empty once the board has been
// destroyed (a new level replaces it), so a waiting routine never touches a dead board.

#include "connect/board/i_board_view.h"
#include "platform/engine/object.h"

namespace ly {

class BoardHandle {
public:
    BoardHandle() = default;
    BoardHandle(IBoardView* board)
        : _board(board), _object(dynamic_cast<Object*>(board)), _isObject(_object) {}

    // The board, or nullptr when none was given or it is gone. A board that is no engine object (a
    // test's) lives as long as its owner says.
    IBoardView* Get() const { return _isObject && !_object ? nullptr : _board; }
    IBoardView* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IBoardView* _board = nullptr;
    Handle<Object> _object;
    bool _isObject = false;
};

}  // namespace ly
