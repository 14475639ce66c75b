#pragma once
// BoardDealer: the pictures of one board's tiles. It deals the showing tiles into pairs, finds the
// first linkable pair (the stuck test, the hint, the auto-player), and reshuffles the pictures until
// a pair can be linked. The tiles never move; only their icon indices change.

#include <vector>

#include "connect/board/i_board_view.h"
#include "connect/cells/i_cell_store_view.h"
#include "connect/cells/position_converter.h"
#include "platform/engine/math.h"

namespace ly {

class BoardDealer {
public:
    static constexpr int MaxLinkSegments = 3;

    // `converter` is the board's, which may be rebuilt in place; `logContext` names the board in logs.
    BoardDealer(ICellStoreView& store, const PositionConverter& converter, const Object* logContext);

    void FillTextures();
    // Deals afresh when some picture is left on an odd number of tiles.
    void FixWrongBoardIfNeed();
    // The first pair of equal pictures, in store order, that a link of at most three segments joins.
    CouplePick GetCoupleCells() const;
    // Tiles showing, an even number of them, and no linkable pair. Logs why not when there are no
    // tiles or an odd number.
    bool NeedsShuffle() const;
    // Shuffles the pictures until a pair can be linked; an invalid board is left alone.
    void ShuffleBoard();
    void HideHelp();

private:
    std::vector<ICellView*> ShowingCells() const { return _store.ShowingCells(); }
    // The tiles' grid squares, kept from the last scan: tiles never move while the board is in play.
    const std::vector<Vector2Int>& GridPositions(const std::vector<ICellView*>& cells) const;

    ICellStoreView& _store;
    const PositionConverter& _converter;
    const Object* _logContext;
    mutable std::vector<ICellView*> _lastCells;
    mutable std::vector<Vector2Int> _lastPositions;
};

}  // namespace ly
