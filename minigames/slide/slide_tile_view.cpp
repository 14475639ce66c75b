/*
 * Fills a pooled piece and passes its look on through hooks: Setup sends the crop and number to
 * listeners, then places and activates the piece.
 */
#include "minigames/slide/slide_tile_view.h"
#include "platform/engine.h"

#include <cmath>

namespace ly::Slide::BoardView {

void TileView::Setup(Sprite* tex, Sprite* frontTex, Rect rectTex, int number, Vector3 localPosition) {
    SetNumber(number);
    // A size of 1 x 1 keeps the divisions below valid without a texture.
    Vector2 size = tex ? tex->pixelSize : Vector2{1, 1};
    // Pixels become fractions of the picture: 100 of 500 pixels is 0.2.
    Rect normalized{rectTex.x / size.x, rectTex.y / size.y, rectTex.width / size.x, rectTex.height / size.y};
    actionSetView.Invoke(tex, frontTex, normalized);
    SetLocalPosition(localPosition);
    Active();
}

void TileView::SetActiveNumber(bool active) {
    if (numberView) numberView->SetActive(active);
}

void TileView::TriggerClick() {
    if (_onClick) _onClick();
}

void TileView::PlayAnimFadeIn() {
    if (anim) anim->SetTrigger("FadeIn");
}

void TileView::SetColor(Color c) {
    if (meshRenderer) meshRenderer->color = c;
}

void TileView::SetNumber(int value) {
    _number = value;
    actionSetText.Invoke(std::to_string(value));
}

Vector2Int TileView::GridPosition() const {
    Vector3 p = LocalPosition();
    // Rounding matters: a cast alone would turn 1.9999 into 1.
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

}  // namespace ly::Slide::BoardView
