/*
 * Builds the loading screen and the StartupScene component that drives it. The canvas with title,
 * tip and bar is completed and shown first. The startup node is then wired while inactive and
 * activated last, so its callbacks are in place when it starts. Progress flows from that component
 * through actionSetPercent to both the bar and the label under it.
 */
#include "game/scenes/loading_scene.h"

#include "game/game_services.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "shell/startup/startup_scene.h"
#include "shell/ui/ui_progress_bar.h"

namespace ly::game {

namespace {
// Long enough to read the tip, short enough not to annoy.
constexpr float kLoadingSeconds = 1.2f;
// Track and fill share this size; the bar's padding of 4 on each side is set apart from it.
constexpr Vector2 kBarSize{460, 34};
}  // namespace

void BuildLoadingScene(Scene& scene) {
    GameObject* cameraNode = scene.CreateRoot("Main Camera");
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->isMain = true;
    camera->backgroundColor = Color::FromHex(0x7fc8f8);

    GameObject* canvas = MakeCanvas(scene, "LoadingCanvas", 0);
    MakeImage(canvas, "Background", "pictures/backgrounds/sky.png", {{0.5f, 0.5f}, {}, {720, 1280}});
    Label* title = MakeLabel(canvas, "Title", "Linkyard", {{0.5f, 0.62f}, {}, {640, 150}}, 110);
    title->outline = true;
    title->outlineWidth = 6;
    title->outlineColor = Color::FromHex(0x2d5d8a);
    MakeImage(canvas, "Logo", "pictures/skins/fruits/apple.png", {{0.5f, 0.78f}, {-70, 0}, {120, 120}});
    MakeImage(canvas, "Logo2", "pictures/skins/fruits/apple.png", {{0.5f, 0.78f}, {70, 0}, {120, 120}});

    Label* tip = MakeLabel(canvas, "Tip", Text("loading.tip"), {{0.5f, 0.3f}, {}, {600, 120}}, 30,
                           Color::FromHex(0x1f3b57), false);
    // The tip breaks into lines at its full font size instead of being shrunk to fit one line.
    tip->wrap = true;
    tip->shrinkToFit = false;
    Image* track =
        MakeImage(canvas, "BarTrack", "pictures/ui/progress_track.png", {{0.5f, 0.2f}, {}, kBarSize});
    Image* fill =
        MakeImage(&track->Owner(), "BarFill", "pictures/ui/progress_fill.png", {{0, 0.5f}, {}, kBarSize});
    auto* bar = track->Owner().AddComponent<UIProgressBar>();
    bar->outer = track->Owner().GetComponent<RectTransform>();
    bar->inner = fill->Owner().GetComponent<RectTransform>();
    bar->padding = {4, 4, 4, 4};
    bar->SetPercent(0);
    // Shows the loading title until the first progress report replaces it with a percentage.
    Label* percent =
        MakeLabel(canvas, "Percent", Text("loading.title"), {{0.5f, 0.2f}, {0, -50}, {400, 50}}, 30);

    canvas->SetActive(true);

    GameObject* node = scene.CreateRoot("StartupScene");
    node->SetActive(false);
    auto* startup = node->AddComponent<StartupScene>();
    // The scene to go to is named by index, so kGameSceneIndex must match the place where the game
    // scene is registered.
    startup->nextIndex = kGameSceneIndex;
    startup->waitTime = kLoadingSeconds;
    AdsController* adverts = Services().adsController;
    startup->initFunc.Bind([adverts] { adverts->Init(); });
    startup->actionSetPercent.Bind([bar, percent](float progress) {
        bar->SetPercent(progress);
        // Adding 0.5 before the cast rounds to the nearest whole percent: 0.426 gives 43.1 and
        // shows 43%, where a plain cast would show 42%.
        percent->SetText(std::to_string(static_cast<int>(progress * 100 + 0.5f)) + "%");
    });
    node->SetActive(true);
}

}  // namespace ly::game
