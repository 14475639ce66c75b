/*
 * Positions and scales the board backdrops, and for the 2048 board also fills the grid with pooled
 * squares.
 */
#include "minigames/host/board_background_view.h"
#include "platform/engine.h"

namespace ly {

namespace {

// Only x and y are replaced; z keeps its value in both position and scale.
void PlaceBackdrop(Transform& transform, Vector2 botLeft, float boardSize) {
    Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({botLeft.x, botLeft.y, position.z});
    Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({boardSize, boardSize, scale.z});
}

}  // namespace

void BgCellView::Setup(Vector3 localPosition) {
    GetTransform().SetLocalPosition(localPosition);
    Active();
}

void BoardBgView::BoardBackgroundView::Setup(Vector2 botLeft, float boardSize) {
    PlaceBackdrop(GetTransform(), botLeft, boardSize);
}

void Merge2048::BoardBgView::BoardBackgroundView::Setup(Vector2 botLeft, float boardSize) {
    PlaceBackdrop(GetTransform(), botLeft, boardSize);
    // Squares of an earlier Setup go back first, otherwise a second call would lay new ones over
    // them.
    _pooler.InActiveAll();
    // A size of 4 runs x and y over 0 to 3, giving 16 squares.
    for (int x = 0; x < boardSize; ++x) {
        int y = 0;
        do {
            if (auto* cell = _pooler.GetObj<BgCellView>(bgCellView, cellParent))
                cell->Setup({static_cast<float>(x), static_cast<float>(y), 0});
            ++y;
        } while (y < boardSize);
    }
}

}  // namespace ly
