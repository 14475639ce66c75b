/*
 * The parts around the board, with GameView as the one that sizes them together. Its Setup builds
 * the board first, then places the preview, camera and background from the same grid size.
 * TriggerWin pays the reward and afterwards opens the menu. The other components are small helpers
 * that each act on a single call.
 */
#include "minigames/slide/slide_views.h"
#include "platform/engine.h"

#include <algorithm>

#include "rewards/gifts/popup_gift_helper.h"

namespace ly {

void TileTextureView::Setup(Sprite* tex, Sprite* frontTex, Rect normalizedRect) {
    if (targetRenderer) {
        targetRenderer->sprite = tex;
        targetRenderer->uvRect = normalizedRect;
    }
    if (!frontRenderer) return;
    frontRenderer->sprite = frontTex;
    // Set on every call, so an overlay hidden for one picture comes back when the next one has a
    // front sprite.
    frontRenderer->Owner().SetActive(frontTex != nullptr);
    if (!frontTex || !tex) return;
    auto ratio = [](Sprite* s) { return s->pixelSize.y == 0 ? 1.f : s->pixelSize.x / s->pixelSize.y; };
    float r = ratio(tex) / ratio(frontTex);
    Vector2 scale = r > 1 ? Vector2{r, 1} : Vector2{1, 1 / r};
    // The overlay's crop: its middle part, so it keeps its aspect over the square piece.
    Vector2 offset{-(scale.x - 1) * 0.5f, -(scale.y - 1) * 0.5f};
    frontRenderer->uvRect = Rect{-offset.x / scale.x, -offset.y / scale.y, 1 / scale.x, 1 / scale.y};
}

void FullImageView::Setup(Vector2 topRightOfBoard, float boxSize, float space, Sprite* texture,
                          Sprite* frontTexture) {
    Vector2 size = texture ? texture->pixelSize : Vector2{};
    float d = std::min(size.x, size.y);
    Rect crop{0, 0, 1, 1};
    // The centred square as fractions of the picture: 500 x 300 gives {0.2, 0, 0.6, 1}. A missing
    // or zero-sized picture keeps the full rectangle and avoids dividing by zero.
    if (d > 0) crop = {(size.x - d) * 0.5f / size.x, (size.y - d) * 0.5f / size.y, d / size.x, d / size.y};
    tileTextureView->Setup(texture, frontTexture, crop);
    // In the puzzle's own space, beside its board, wherever the puzzle stands in the world.
    GetTransform().SetLocalPosition(
        {topRightOfBoard.x + boxSize * 0.5f + space, topRightOfBoard.y - boxSize * 0.5f, 0});
    GetTransform().SetLocalScale({boxSize, boxSize, 1});
}

void Slide::BackgroundView::BackgroundView::Setup(Camera* targetCamera) {
    if (!spriteRenderer || !spriteRenderer->sprite) {
        Log::Warning("Background Sprite Is Null! Cannot Fit Background To Camera! RETURN!", this);
        return;
    }
    Vector2 size = spriteRenderer->LocalSize();
    float o = targetCamera->orthographicSize, aspect = targetCamera->Aspect();
    // The larger ratio wins, so both directions are covered and the other may overflow. With o =
    // 5, aspect 0.5 and a 4 x 4 picture, the ratios are 2.5 and 1.25, and 2.5 is used.
    float scale = std::max(2 * o / size.y, 2 * o * aspect / size.x);
    GetTransform().SetLocalScale({scale, scale, 1});
}

void SavedBoardStatusView::CheckExistData(int n) {
    // An empty board counts as no save.
    if (data->GetSavedData(n).Count() > 0)
        onHaveExistData.Invoke();
    else
        onHaveNotExistData.Invoke();
}

void ChangeGridSizeHelper::Change(int delta) {
    // A step past either limit stays at the limit: 6 plus 1 remains 6.
    target->SetValue(std::clamp(target->Value() + delta, minSize, maxSize));
}

void TutorialView::ShowTutorial() {
    Slide::BoardView::TileView* tile = boardView->GetAMovableTile();
    if (!tile || !hint) return;
    _targetTile = tile;
    Vector3 at = tile->GetTransform().Position();
    // Only x and y follow the piece; the hint keeps its own depth.
    hint->GetTransform().SetPosition({at.x, at.y, hint->GetTransform().Position().z});
    hint->SetActive(true);
    // The hint is active but has no visible size until IeShow restores its scale after delayShow.
    hint->GetTransform().SetLocalScale({0, 0, 1});
    StartRoutine(IeShow());
}

Routine TutorialView::IeShow() {
    co_await Seconds(delayShow);
    hint->GetTransform().SetLocalScale(Vector3::One());
}

void TutorialView::HideTutorial() {
    if (hint) hint->SetActive(false);
}

void Slide::GameView::GameView::Setup(Sprite* back, Sprite* front, int n) {
    _gridSize = n;
    boardView->Setup(back, front, n);
    float size = static_cast<float>(n);
    // Cells are centred on whole coordinates, so the board runs from -0.5 to n - 0.5 and this is
    // its top right corner.
    fullImageView->Setup({size - 0.5f, size - 0.5f}, fullImageBoxSize, fullImageSpace, back, front);
    // The view is centred on board, gap and preview together. With n = 3, a gap of 0.4 and a box
    // of 1.6, they span -0.5 to 4.5: the centre is (2, 1) and the width passed is 6, one unit more
    // than the span.
    cameraView->Setup({(fullImageSpace + size + fullImageBoxSize) * 0.5f - 0.5f, size * 0.5f - 0.5f},
                      fullImageSpace + (size + 1) + fullImageBoxSize);
    boardBackgroundView->Setup({-0.5f, -0.5f}, size);
}

void Slide::GameView::GameView::ChangeSizeAndTryRestoreBackup(int size) {
    Setup(texture, frontTexture, size);
    // Must follow Setup, because RestoreData moves existing pieces and reads the save of the
    // board's current size.
    boardView->RestoreData();
}

void Slide::GameView::GameView::TriggerWin() {
    double reward = static_cast<double>(rewardConfig->GetReward(_gridSize));
    // The callbacks may run after this view is gone, so they hold a Handle and test it before each
    // use.
    Handle<GameView> self(this);
    auto openMenu = [self] {
        if (self && self->popupMenu) self->popupMenu->Open();
    };
    popupGiftHelper->OpenGold(
        reward,
        [self, openMenu] {
            if (self) self->actionShowInterstitial.Invoke();
            openMenu();
        },
        openMenu);
}

}  // namespace ly
