#pragma once
// HelpManager: the two helps of the main game on the board in play: marking a linkable pair and
// reshuffling the pictures. The help buttons raise these once they have been paid for.

#include "connect/board/board_handle.h"
#include "platform/engine/asset.h"

namespace ly {

class HelpManager : public Asset {
public:
    // Bound to the level generator's board-generated hook.
    void OnBoardGenerated(IBoardView* boardView) { _boardView = boardView; }
    // Both tiles of the first linkable pair get their hint marker.
    void HelpFindCouple();
    // The animated reshuffle, also when the board is not stuck.
    void HelpShuffle();

private:
    BoardHandle _boardView;
};

}  // namespace ly
