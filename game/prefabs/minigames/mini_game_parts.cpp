/*
 * Holds the building blocks the mini-game templates are assembled from: camera node, world sprites
 * and labels, overlay canvas, and the controls on that canvas. The builders share the single
 * MiniGameServices record returned by MiniGames(), and they read its pointers while building, so
 * it has to be filled before they run. A template calls them from the outside in: first camera and
 * world pictures under its root, then the canvas, then the parts under the canvas.
 */
#include "game/prefabs/minigames/mini_game_parts.h"
#include "platform/engine.h"

#include "connect/controller/game_controller.h"
#include "game/game_services.h"
#include "game/prefabs/hud.h"
#include "game/ui/ui_factory.h"
#include "minigames/host/camera_view.h"
#include "minigames/host/icon_fly_up.h"

namespace ly::game {

// Created on the first call and returned by reference, so whoever fills the record and the
// builders that read it see the same object.
MiniGameServices& MiniGames() {
    static MiniGameServices services;
    return services;
}

// The first parameter is unused: MakeMiniGameCamera has already made the node under the root, so
// it is taken from the view itself.
MiniGameCamera::CameraView* MakeCameraNode(GameObject*, MiniGameCamera::CameraView* view, Color background) {
    GameObject& node = view->Owner();
    // Ten units back from the root; the backdrop below sits 10 ahead of the camera, so it lands at
    // the root's own depth: -10 + 10 = 0.
    node.GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = node.AddComponent<Camera>();
    camera->depth = 5;
    camera->backgroundColor = background;
    view->cameraView = camera;
    // The view is drawn over the board's camera, which alone clears: a backdrop covers it all.
    MakeSprite(&node, "Backdrop", "", {80, 80}, background, -100)
        ->Owner()
        .GetTransform()
        .SetLocalPosition({0, 0, 10});
    return view;
}

SpriteRenderer* MakeSprite(GameObject* parent, const std::string& name, const std::string& picture,
                           Vector2 size, Color color, int order) {
    GameObject* node = parent->CreateChild(name);
    auto* sprite = node->AddComponent<SpriteRenderer>();
    sprite->sprite = picture.empty() ? Sprite::Plain() : Sprite::Load(picture);
    sprite->size = size;
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
}

Label* MakeWorldLabel(GameObject* parent, const std::string& name, float fontSize, Color color, int order) {
    GameObject* node = parent->CreateChild(name);
    auto* label = node->AddComponent<Label>();
    label->fontSize = fontSize;
    label->bold = true;
    label->color = color;
    label->sortingOrder = order;
    label->characterSize = 0.01f;
    return label;
}

GameObject* MakeMiniGameCanvas(GameObject* root) {
    GameObject* node = root->CreateChild("Canvas");
    // Switched off before any component is added, so that nothing under the canvas is enabled half
    // wired. The caller must activate it once its parts are in place, as BuildSlide does in its
    // last step.
    node->SetActive(false);
    auto* canvas = node->AddComponent<Canvas>();
    canvas->sortingOrder = kMiniGameCanvasOrder;
    canvas->scaleMode = CanvasScaleMode::Expand;  // as the game's own screens
    node->AddComponent<RectTransform>();
    return node;
}

IconFlyUp* MakeIconFlyUp(GameObject* canvas) {
    GameObject* node = MakeNode(canvas, "RewardIcons");
    auto* icons = node->AddComponent<IconFlyUp>();
    icons->uiCamera = MiniGames().uiCamera;
    icons->template_ = &CoinTemplate();
    return icons;
}

Button* MakeBackButton(GameObject* canvas) {
    // Read once here and copied into the click handler, so a controller set later would not reach
    // this button.
    GameControllerInstance* controller = MiniGames().gameControllerInstance;
    Button* back = MakeButton(canvas, "Back", "pictures/ui/button_red.png", Text("minigame.back"),
                              {{0, 1}, {110, -170}, {180, 76}});
    back->onClick.Bind([controller] {
        // After the click has run: leaving destroys this very button.
        MainThread::Post([controller] { controller->HideCurrentMiniGame(); });
    });
    return back;
}

Label* MakeTitle(GameObject* canvas, const std::string& text) {
    Label* title =
        MakeLabel(canvas, "Title", text, {{0.5f, 1}, {0, -170}, {300, 70}}, 48, Color::FromHex(0x6b4a2b));
    title->outline = true;
    title->outlineColor = Color{1, 1, 1, 0.6f};
    return title;
}

}  // namespace ly::game
