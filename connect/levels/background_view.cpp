/*
 * On each new board a routine picks the level's picture, waits a frame, then places the picture on
 * the camera's axis and scales it to cover the view. The camera is held by handle because it may
 * go away during that wait.
 */
#include "connect/levels/background_view.h"

#include <algorithm>

namespace ly {

namespace {
constexpr float kDistanceBehindHit = 3;
const Vector3 kForward{0, 0, 1};  // cameras and pictures face along +z
}  // namespace

// With 5 levels per picture and 3 pictures, level 17 gives 17 / 5 = 3 and 3 % 3 = 0, the first
// picture again. A negative index such as -7 gives -1, which is moved to 2.
Sprite* BackgroundView::SpriteForLevel(int levelIndexValue) const {
    const int count = static_cast<int>(sprites.size());
    int group = (levelIndexValue / levelEachBg) % count;
    if (group < 0) group += count;
    return sprites[group];
}

void BackgroundView::OnBoardGenerated(IBoardView* board) {
    ICellStoreView* store = board ? board->CellStoreView() : nullptr;
    StartRoutine(IeFitBehind(Handle<Camera>(store ? store->CameraView() : nullptr)));
}

Routine BackgroundView::IeFitBehind(Handle<Camera> camera) {
    if (spriteRenderer) spriteRenderer->sprite = SpriteForLevel(levelIndex ? levelIndex->Value() : 0);
    co_await NextFrame();
    if (!camera) co_return;
    Transform& cameraNode = camera->GetTransform();
    Ray ray{cameraNode.Position(), kForward};
    Plane plane(kForward, GetTransform().Position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) {
        Log::Error("Camera Transform Not Cast To Background Plane!", this);
        co_return;
    }
    GetTransform().SetPosition(ray.GetPoint(enter + kDistanceBehindHit));
    const Rect bounds = spriteRenderer ? spriteRenderer->WorldBounds() : Rect{};
    if (bounds.width > 0 && bounds.height > 0) {
        // The camera's height, and its width too on a screen wider than the picture.
        const float viewHeight = 2 * camera->orthographicSize;
        // A view 10 high and 5 wide over a picture 5 wide and 8 high gives max(1.25, 1) = 1.25;
        // the larger factor leaves no gap.
        const float factor =
            std::max(viewHeight / bounds.height, viewHeight * camera->Aspect() / bounds.width);
        GetTransform().SetLocalScale(GetTransform().LocalScale() * factor);
    }
}

}  // namespace ly
