#pragma once
// IBoardView: one connect board as the features that work on the current board see it (level
// generator, hints and auto-play, special couple, time challenge, tutorial).

#include <vector>

#include "connect/cells/i_cell_store_view.h"
#include "connect/cells/i_cell_view.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"

namespace ly {

struct CouplePick {
    bool found = false;
    ICellView* cell1 = nullptr;
    ICellView* cell2 = nullptr;
};

class IBoardView {
public:
    virtual ~IBoardView() = default;
    // The last tile of the board has gone.
    virtual Event<>& OnBoardCleared() = 0;
    // A pair has been removed.
    virtual Event<ICellView*, ICellView*>& OnBoardCollectCells() = 0;
    virtual void Setup() = 0;
    virtual void Clean() = 0;
    virtual ICellStoreView* CellStoreView() = 0;
    virtual CouplePick GetCoupleCells() = 0;
    virtual void SaveData() = 0;
    virtual void ShowHelp() = 0;
    virtual void Shuffle() = 0;
    // Grid path nodes of a link of at most three segments between the two tiles' squares.
    virtual bool CheckHaveLink(Vector3 worldPosition1, Vector3 worldPosition2,
                               std::vector<Vector2Int>& result) = 0;
    virtual void ForceDestroyCells(ICellView* cell1, ICellView* cell2) = 0;
    virtual void AddGold(double gold) = 0;
    virtual void ClearSelectingCell() = 0;
    virtual void SelectCell(ICellView* cell) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace ly
