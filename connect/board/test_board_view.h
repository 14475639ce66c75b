#pragma once
// For trying a board template on its own, without the level generator: placed on the template's
// root, it sets the board up when it becomes active and cleans it when it is destroyed.

#include "connect/board/board_view.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ly {

class TestBoardView : public Component {
protected:
    void OnEnable() override {
        _board = GetComponent<BoardView>();
        if (_board) _board->Setup();
    }
    // Held from OnEnable: when the object goes, its board is marked destroyed before this runs.
    void OnDestroy() override {
        if (_board) _board->Clean();
    }

private:
    Handle<BoardView> _board;
};

}  // namespace ly
