/*
 * Assembles the tile store and the vanish effect from game objects, both using the same tile look
 * so that an effect matches the tile it replaces. For a store, the tiles are added first and the
 * camera last, then the camera's size and centre are worked out from the box round the squares.
 * The returned root belongs to the caller and is not yet in a scene.
 */
#include "connect/cells/cell_store_builder.h"

#include <algorithm>
#include <string>

#include "connect/cells/cell_destroyed_anim_view.h"
#include "connect/cells/cell_store_view.h"
#include "connect/cells/cell_view.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {

namespace {

constexpr Vector2 kTileSize{1, 1};
constexpr float kCameraDistance = 10;
constexpr float kPictureInFrame = 0.84f;

// Markers start inactive and stay out of sight until something activates them. The order decides
// which one is drawn on top: special (2) covers hint (1).
GameObject* AddMarker(GameObject& cell, const char* name, Sprite* picture, int order) {
    GameObject* marker = cell.CreateChild(name);
    auto* renderer = marker->AddComponent<SpriteRenderer>();
    renderer->sprite = picture;
    renderer->size = kTileSize;
    renderer->sortingOrder = order;
    marker->SetActive(false);
    return marker;
}

CellView* AddCellLook(GameObject* cell, const CellLook& look) {
    auto* cellView = cell->AddComponent<CellView>();
    cellView->defaultMatSetting = look.defaultMatSetting;
    cellView->highLightMatSetting = look.highLightMatSetting;
    cellView->materialCacheHelper = look.materialCacheHelper;

    cellView->view = cell->CreateChild("view");
    cellView->meshRenderer = cellView->view->AddComponent<SpriteRenderer>();
    cellView->meshRenderer->size = kTileSize;
    // With a frame the picture shrinks to 0.84 of the square, leaving 0.08 free on each side. The
    // frame is a child of the view, so it follows the view's scale, and order -1 keeps it behind
    // the picture.
    if (look.tilePicture) {
        // The picture sits inside the tile's frame.
        cellView->meshRenderer->size = kTileSize * kPictureInFrame;
        auto* tile = cellView->view->CreateChild("tile")->AddComponent<SpriteRenderer>();
        tile->sprite = look.tilePicture;
        tile->size = kTileSize;
        tile->sortingOrder = -1;
    }
    cellView->hintView = AddMarker(*cell, "hintView", look.hintPicture, 1);
    cellView->specialView = AddMarker(*cell, "specialView", look.specialPicture, 2);
    return cellView;
}

void AddCell(GameObject& store, Vector2Int square, const CellLook& look) {
    GameObject* cell = store.CreateChild("Cell " + std::to_string(square.x) + "," + std::to_string(square.y));
    cell->GetTransform().SetLocalPosition({static_cast<float>(square.x), static_cast<float>(square.y), 0});
    AddCellLook(cell, look);
}

// Swells a little while it fades out.
TweenClip VanishClip(float duration) {
    TweenClip clip;
    clip.name = "Vanish";
    clip.duration = duration;
    clip.tracks.push_back({TweenProperty::Scale, Vector3::One(), Vector3::One() * 1.3f});
    // Alpha is a single number carried in x; y and z stay zero.
    clip.tracks.push_back({TweenProperty::Alpha, {1, 0, 0}, {0, 0, 0}});
    return clip;
}

// Centred on the squares' box, showing the box and the ring of free squares around it, or fitted
// into the best of the look's board areas.
void AddCamera(GameObject& store, const std::vector<Vector2Int>& squares, const CellLook& look) {
    GameObject* cameraObject = store.CreateChild("MapCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* mapCamera = cameraObject->AddComponent<MapCameraView>();
    mapCamera->cam = camera;
    mapCamera->defaultCameraAspect = look.defaultCameraAspect;
    mapCamera->targetAspect = look.targetAspect;
    // With no squares there is no smallest or largest to read, so the camera keeps its default
    // size and place.
    if (squares.empty()) return;

    auto [minX, maxX] = std::minmax_element(squares.begin(), squares.end(),
                                            [](Vector2Int a, Vector2Int b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(squares.begin(), squares.end(),
                                            [](Vector2Int a, Vector2Int b) { return a.y < b.y; });
    // Both end squares count, hence the 1: x from -2 to 9 is 12 columns.
    const float width = static_cast<float>(maxX->x - minX->x + 1);
    const float height = static_cast<float>(maxY->y - minY->y + 1);
    const float layoutAspect = look.defaultCameraAspect.x / look.defaultCameraAspect.y;
    // The half-height of the view that fits `width` by `height` squares into a part of the screen.
    const auto sizeFor = [layoutAspect](float columns, float rows, const Rect& area) {
        // The larger need wins, so neither direction is cut off. For 14 columns by 10 rows on a
        // whole 9:16 screen, rows need 5 and columns 7 / 0.5625 = 12.4, so the half-height is
        // 12.4. A smaller area divides by its fraction and raises the result.
        return std::max(rows / 2 / area.height, columns / 2 / layoutAspect / area.width);
    };
    // On the whole screen the board and its ring; in a board area the tiles with a little room.
    constexpr float kRing = 2;
    constexpr float kAreaMargin = 0.5f;
    // This size stands only when the look has no board areas.
    camera->orthographicSize = sizeFor(width + kRing, height + kRing, {0, 0, 1, 1});
    for (std::size_t i = 0; i < look.boardAreas.size(); ++i) {
        const float size = sizeFor(width + kAreaMargin, height + kAreaMargin, look.boardAreas[i]);
        // The first area replaces the whole-screen size even when its own is larger, since the
        // board must then lie inside an area. After that a smaller size wins, as it draws the
        // tiles bigger; on a tie the earlier area stays.
        if (i == 0 || size < camera->orthographicSize) {
            camera->orthographicSize = size;
            mapCamera->boardPlace = look.boardAreas[i].Center();
        }
    }
    // Dividing by 2.f keeps the half: columns -2 to 9 centre on 3.5, between two tiles.
    mapCamera->boardCentre = {(minX->x + maxX->x) / 2.f, (minY->y + maxY->y) / 2.f};
    cameraObject->GetTransform().SetLocalPosition(
        {mapCamera->boardCentre.x, mapCamera->boardCentre.y, -kCameraDistance});
}

}  // namespace

std::unique_ptr<GameObject> BuildCellStore(const std::vector<Vector2Int>& squares, const CellLook& look) {
    auto root = GameObject::Create("CellStore");
    root->AddComponent<CellStoreView>();
    // Child i of the store is the tile of squares[i]; adding the camera before the tiles would
    // shift these indices.
    for (Vector2Int square : squares) AddCell(*root, square, look);
    AddCamera(*root, squares, look);
    return root;
}

std::unique_ptr<GameObject> BuildCellDestroyedAnim(const CellLook& look, float aliveTime) {
    auto root = GameObject::Create("CellDestroyedAnim");
    auto* effect = root->AddComponent<CellDestroyedAnimView>();
    effect->aliveTime = aliveTime;
    CellView* tileLook = AddCellLook(root->CreateChild("Cell"), look);
    effect->view = tileLook;
    // On the drawn part, where the alpha has a renderer to act on.
    auto* animator = tileLook->view->AddComponent<Animator>();
    // The clip lasts as long as the effect lives, so the fade ends about when the effect goes back
    // to the pool.
    animator->AddClip(VanishClip(aliveTime));
    animator->defaultClip = "Vanish";
    return root;
}

}  // namespace ly
