/*
 * Records a whole frame into the painter's draw list and replays it on the renderer. Record starts
 * the list afresh, draws the world once per camera in depth order, then the interface, then the
 * keyboard bar, so later layers cover earlier ones. Each pass composes its own map to output
 * pixels on top of the shared screen-to-output map. The clip rectangle is state that carries over
 * between draws, so each pass sets it before drawing.
 */
#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/graphic_drawing.h"
#include "platform/desktop/label_fit.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/time.h"
#include "platform/engine/ui_router.h"
#include "platform/keyboard.h"

namespace ly {
namespace {

// The component is borrowed from its scene, so an item is good only while the pass that collected
// it runs.
struct WorldItem {
    Component* component;
    int order;
};

// The kinds listed here must match those in CollectWorld and DrawWorld; a new drawable has to be
// added in all three.
int SortingOrderOf(Component* c) {
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) return s->sortingOrder;
    if (auto* l = dynamic_cast<Label*>(c)) return l->sortingOrder;
    if (auto* l = dynamic_cast<LineRenderer*>(c)) return l->sortingOrder;
    if (auto* p = dynamic_cast<ParticleBurst*>(c)) return p->sortingOrder;
    return 0;
}

// World drawables in hierarchy order, leaving out everything under a canvas.
void CollectWorld(const GameObject& object, std::vector<WorldItem>& out) {
    // An inactive object hides its whole subtree, because the walk stops before its children.
    if (!object.ActiveSelf()) return;
    if (object.GetComponent<Canvas>()) return;
    for (auto& c : object.Components()) {
        Component* component = c.get();
        bool drawable = dynamic_cast<SpriteRenderer*>(component) || dynamic_cast<Label*>(component) ||
                        dynamic_cast<LineRenderer*>(component) || dynamic_cast<ParticleBurst*>(component);
        if (drawable && component->IsActiveAndEnabled())
            out.push_back({component, SortingOrderOf(component)});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectWorld(*object.GetChild(i), out);
}

// The affine map a function of points is, read off at three points around `at`. Read far from
// where it is used (a camera 1000 units from the origin), the float differences lose whole pixels.
template <typename F>
Affine2 AffineOf(F map, Vector2 at = {0, 0}) {
    // The offsets from o are the images of the unit axes, and the translation is worked back to
    // the origin: for p -> 2p + 5 read at x = 10, o.x is 25 and the translation 25 - 2 * 10 = 5.
    // The result is exact only if the map really is affine.
    Vector2 o = map(at), x = map(at + Vector2{1, 0}), y = map(at + Vector2{0, 1});
    Vector2 ax{x.x - o.x, x.y - o.y}, ay{y.x - o.x, y.y - o.y};
    return {ax.x, ax.y, ay.x, ay.y, o.x - ax.x * at.x - ay.x * at.y, o.y - ax.y * at.x - ay.y * at.y};
}

Affine2 ObjectToWorld(const GameObject& object) {
    const Transform& t = object.GetTransform();
    return AffineOf([&](Vector2 p) { return t.TransformPoint(p).XY(); });
}

Affine2 WorldToScreen(const Camera& camera) {
    return AffineOf([&](Vector2 p) { return camera.WorldToScreenPoint(p).XY(); },
                    camera.GetTransform().Position().XY());
}

// The corners are sorted because the y flip turns the lower screen edge into the larger output y.
// Rounding goes outwards to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21.
SDL_Rect OutputRect(const Affine2& screenToOutput, const Rect& screen) {
    Vector2 a = screenToOutput.Apply({screen.x, screen.y});
    Vector2 b = screenToOutput.Apply({screen.x + screen.width, screen.y + screen.height});
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))),
        y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))),
        y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Brightness 1 and gray amount 0 are the values at which Picture draws a sprite unchanged.
Shading ShadingOf(const SpriteRenderer& r) {
    return {r.GetFloat(ShaderNames::kBrightness, 1), r.GetFloat(ShaderNames::kGrayAmount, 0)};
}

}  // namespace

void SceneRenderer::Draw(const SDL_Rect& viewport) { Record(viewport).Replay(_painter.Renderer()); }

// The returned list belongs to the painter and is reset by the next call, so it must be replayed
// before then.
DrawList& SceneRenderer::Record(const SDL_Rect& viewport) {
    _viewport = viewport;
    SDL_Point output{};
    SDL_GetRendererOutputSize(_painter.Renderer(), &output.x, &output.y);
    _painter.List().Reset(output);
    _painter.ClearOutput(Color::Black());  // the letterbox bars
    Affine2 screenToOutput = Painter::ScreenToOutput(viewport, Screen::Width(), Screen::Height());
    auto cameras = Camera::AllByDepth();
    if (cameras.empty()) _painter.FillOutputRect(viewport, Color::FromHex(0xf4e9d8));
    // Only the first camera fills its background; the others draw over what is already there.
    for (std::size_t i = 0; i < cameras.size(); ++i) DrawWorld(*cameras[i], screenToOutput, i == 0);
    DrawInterface(screenToOutput);
    DrawKeyboard(screenToOutput);
    // The last clip must not outlive the frame's drawing.
    _painter.SetClip(std::nullopt);
    _text.EndFrame();
    return _painter.List();
}

void SceneRenderer::DrawWorld(Camera& camera, const Affine2& screenToOutput, bool clear) {
    // The camera's rect is in shares of the screen: x = 0.5 and width = 0.5 on a 720-wide screen
    // cover 360 to 720.
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    SDL_Rect area = OutputRect(screenToOutput, {camera.rect.x * sw, camera.rect.y * sh,
                                                camera.rect.width * sw, camera.rect.height * sh});
    _painter.SetClip(area);
    if (clear) _painter.FillOutputRect(area, camera.backgroundColor);

    std::vector<WorldItem> items;
    for (Scene* scene : {&SceneManager::PersistentScene(), &SceneManager::ActiveScene()})
        if (scene->IsLoaded())
            for (auto& root : scene->Roots()) CollectWorld(*root, items);
    // The sort must be stable: items of equal order keep hierarchy order, parents below children
    // and the persistent scene below the active one.
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });

    // Maps apply from right to left: world to screen first, then screen to output.
    Affine2 worldToOutput = screenToOutput * WorldToScreen(camera);
    for (auto& item : items) {
        Component* c = item.component;
        Affine2 local = worldToOutput * ObjectToWorld(c->Owner());
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            Vector2 size = sprite->LocalSize();
            // Starting the rectangle at minus pivot times size puts the pivot on the object's
            // origin: a 2 by 1 sprite with pivot (0.5, 0) spans x -1 to 1 and y 0 to 1.
            Vector2 pivot = sprite->sprite ? sprite->sprite->pivot : Vector2{0.5f, 0.5f};
            UvRect uv = sprite->uvRect.value_or(kFullUv);
            // A flip starts at the far edge and runs backwards: {0, 0, 1, 1} becomes {1, 0, -1,
            // 1}. The second flip builds on the first, so both can apply.
            if (sprite->flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
            if (sprite->flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
            // Without a sprite the path is empty, and Picture draws a plain rectangle in the
            // sprite's colour.
            std::string path = sprite->sprite ? sprite->sprite->path : "";
            _painter.Picture(path, local, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, uv,
                             sprite->color, ShadingOf(*sprite));
        } else if (auto* label = dynamic_cast<Label*>(c)) {
            DrawLabel(_painter, _text, *label, {local, label->characterSize, std::nullopt, 1});
        } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
            std::vector<Vector2> points;
            for (auto& p : line->WorldPositions()) points.push_back(worldToOutput.Apply(p.XY()));
            _painter.Polyline(points, line->width * worldToOutput.ScaleFactors().y, line->color, line->loop);
        } else if (auto* burst = dynamic_cast<ParticleBurst*>(c)) {
            // Only the emitter's position is used; its rotation and scale do not enter this map.
            Affine2 at = worldToOutput * Affine2::Translate(c->GetTransform().Position().XY());
            DrawParticles(_painter, *burst, at, 1);
        }
    }
}

void SceneRenderer::DrawInterface(const Affine2& screenToOutput) {
    const std::vector<UiItem> items = CollectUiItems();
    // The scales are worked out before any drawing, since one label's size can depend on labels
    // later in the list. Both steps use the same items, so at() finds each label.
    const auto fitScales = InterfaceFitScales(_text, items, screenToOutput);
    for (const UiItem& item : items) {
        // An item without a clip must clear the one left by the item before it.
        _painter.SetClip(item.clip ? std::optional(OutputRect(screenToOutput, *item.clip)) : std::nullopt);
        UiSpace space = UiSpaceOf(item.component->Owner());
        Affine2 toOutput = screenToOutput * space.toScreen;
        if (auto* image = dynamic_cast<Image*>(item.component)) {
            DrawImage(_painter, *image, toOutput, space.rect, item.alpha);
        } else if (auto* label = dynamic_cast<Label*>(item.component)) {
            std::optional<Rect> box;
            // The same test as in InterfaceFitScales, so a label is aligned in the very rectangle
            // it was fitted to.
            if (label->GetComponent<RectTransform>()) box = space.rect;
            DrawLabel(_painter, _text, *label, {toOutput, 1, box, item.alpha, fitScales.at(label)});
        } else if (auto* burst = dynamic_cast<ParticleBurst*>(item.component)) {
            DrawParticles(_painter, *burst, toOutput, item.alpha);
        }
    }
}

void SceneRenderer::DrawKeyboard(const Affine2& screenToOutput) {
    if (!Keyboard::IsVisible()) return;
    // The last interface item may have left its clip set, which would cut the bar.
    _painter.SetClip(std::nullopt);
    // Sizes are laid out for a screen 1280 high: at 1920 the unit is 1.5 and the bar 210 high.
    float unit = Screen::Height() / 1280.f;
    Rect bar{0, 0, float(Screen::Width()), 140 * unit};
    _painter.Quad(nullptr, screenToOutput, bar, kFullUv, {0.1f, 0.1f, 0.14f, 0.92f});
    Label line;
    bool empty = Keyboard::Text().empty();
    // The caret shows for the first half of every second.
    bool caretOn = std::fmod(Time::RealtimeSinceStartup(), 1.0) < 0.5;
    // Secure text is masked only in this copy; the keyboard keeps the real text.
    std::string shown =
        Keyboard::Options().secure ? std::string(Keyboard::Text().size(), '*') : Keyboard::Text();
    line.text = empty ? Keyboard::Options().placeholder : shown + (caretOn ? "|" : "");
    line.color = empty ? Color{0.6f, 0.6f, 0.65f, 1} : Color::White();
    line.fontSize = 40;
    line.alignment = TextAlignment::MiddleLeft;
    Rect box{30 * unit, 0, bar.width - 60 * unit, bar.height};
    // The label's space is scaled by unit, so the font size of 40 grows with the screen, and the
    // box is divided by unit to land back where it was laid out.
    DrawLabel(_painter, _text, line,
              {screenToOutput * Affine2::Scale({unit, unit}), 1,
               Rect{box.x / unit, box.y / unit, box.width / unit, box.height / unit}, 1});
}

}  // namespace ly
