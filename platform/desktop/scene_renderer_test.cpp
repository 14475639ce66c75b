/*
 * Renders small scenes through a headless host into an in-memory frame and checks single pixels.
 * The fixture gives each test a camera and a canvas; a test adds objects, calls Render, which
 * steps the host and then draws, and probes the frame through AtWorld, AtCanvas or DarkColumns.
 * Probe points are chosen where a wrong order, size or clip would show another colour, and they
 * keep clear of shape edges, so that rounding and smoothing don't decide the result.
 */
#include "platform/desktop/scene_renderer.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/software_frame.h"
#include "platform/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"

namespace ly {
namespace {

constexpr int kWidth = 360, kHeight = 640;
constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A 360x640 screen and frame; the camera shows 12.8 world units top to bottom (50 pixels per unit),
// the canvas is half the reference size (0.5 pixels per canvas unit).
class SceneRendererTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the host already has an active scene
    // to take the two roots.
    SceneRendererTest() {
        camera = AddCamera("Main Camera", 0, kBackground);
        canvas = host.ActiveScene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
    }

    Camera* AddCamera(const std::string& name, float depth, Color background) {
        GameObject* go = host.ActiveScene().CreateRoot(name);
        go->GetTransform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        // This is half the visible height. With the frame's 360:640 shape the view is 7.2 units
        // wide, so world x runs from -3.6 to 3.6.
        cam->orthographicSize = 6.4f;
        cam->depth = depth;
        cam->backgroundColor = background;
        return cam;
    }

    SpriteRenderer* AddSprite(GameObject* parent, Vector2 at, Vector2 size, Color color, int order) {
        GameObject* go = parent ? parent->CreateChild("sprite") : host.ActiveScene().CreateRoot("sprite");
        go->GetTransform().SetPosition({at.x, at.y, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Plain();
        r->size = size;
        r->color = color;
        r->sortingOrder = order;
        return r;
    }

    // A canvas child placed by its centre in canvas units from the canvas centre.
    template <typename T>
    T* AddUi(GameObject* parent, Vector2 offset, Vector2 size) {
        GameObject* go = parent->CreateChild("ui");
        go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, offset, size);
        return go->AddComponent<T>();
    }

    // Uses the main camera even when a test adds others. Screen y grows upwards and frame rows
    // grow downwards, hence the flip: world (0, 0) is screen (180, 320), which is row 640 - 1 -
    // 320 = 319.
    SDL_Color AtWorld(Vector2 world) {
        Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return frame.Pixel(int(s.x), kHeight - 1 - int(s.y));
    }
    // Offsets are halved because two canvas units make one pixel, and y is flipped: (100, -200)
    // reads column 180 + 50 = 230 and row 320 + 100 = 420.
    SDL_Color AtCanvas(Vector2 offset) {  // canvas units from the centre
        return frame.Pixel(int(kWidth / 2 + offset.x / 2), int(kHeight / 2 - offset.y / 2));
    }
    void Render() {
        host.Step();
        frame.Render();
        // With the variable set, each Render saves the frame under the running test's name, so a
        // test that renders more than once leaves only its last picture.
        if (const char* dir = std::getenv("LINKYARD_TEST_SHOTS")) {
            auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            frame.SavePng((std::filesystem::path(dir) / (std::string(info->name()) + ".png")).string());
        }
    }

    HeadlessHost host{{.screenWidth = kWidth, .screenHeight = kHeight, .dataDir = {}}};
    SoftwareFrame frame{kWidth, kHeight};
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

// Compares red, green and blue within 4 steps of 255 and leaves alpha out. A wanted 0.5 becomes
// 127, so 123 to 131 pass.
MATCHER_P(IsColor, c, "") {
    auto near = [](Uint8 got, float want) { return std::abs(int(got) - int(want * 255)) <= 4; };
    *result_listener << "rgb(" << int(arg.r) << "," << int(arg.g) << "," << int(arg.b) << ")";
    return near(arg.r, c.r) && near(arg.g, c.g) && near(arg.b, c.b);
}

bool IsGray(SDL_Color c) { return std::abs(c.r - c.g) <= 3 && std::abs(c.g - c.b) <= 3; }

// Red covers x -1..1, green x -2..2 but only y -0.5..0.5, and blue x 0..2. All three overlap at
// (0.5, 0), while at (-0.5, 0) only red and green do, so the two probes test hierarchy order and
// sorting order separately.
TEST_F(SceneRendererTest, WorldDrawsBySortingOrderThenHierarchyOrder) {
    SpriteRenderer* red = AddSprite(nullptr, {0, 0}, {2, 2}, kRed, 1);
    AddSprite(nullptr, {0, 0}, {4, 1}, kGreen, 0);                     // later, but a lower order: below
    AddSprite(nullptr, {1, 0}, {2, 2}, kBlue, 1);                      // later, same order: above
    AddSprite(&red->Owner(), {-0.5f, 0.8f}, {0.4f, 0.4f}, kGreen, 1);  // a child draws after its parent
    Render();
    EXPECT_THAT(AtWorld({-0.5f, 0}), IsColor(kRed));
    EXPECT_THAT(AtWorld({-1.5f, 0}), IsColor(kGreen));
    EXPECT_THAT(AtWorld({0.5f, 0}), IsColor(kBlue));
    EXPECT_THAT(AtWorld({-0.5f, 0.8f}), IsColor(kGreen));
    EXPECT_THAT(AtWorld({-3, 3}), IsColor(kBackground));

    // Deactivating the parent must hide its child too: (-0.5, 0.8) lies above the green bar's top
    // at 0.5, so nothing else is left there.
    red->Owner().SetActive(false);
    Render();
    EXPECT_THAT(AtWorld({-0.5f, 0}), IsColor(kGreen));
    EXPECT_THAT(AtWorld({-0.5f, 0.8f}), IsColor(kBackground));
}

// The scale must work along the sprite's own x axis before the turn. In the other order the bar
// would stay 4 long, reach y = 2 and colour the probe at 1.2.
TEST_F(SceneRendererTest, TransformRotationAndScaleReachTheSprite) {
    SpriteRenderer* bar = AddSprite(nullptr, {0, 0}, {4, 0.4f}, kRed, 0);
    bar->GetTransform().SetLocalRotation(90);
    bar->GetTransform().SetLocalScale({0.5f, 1, 1});
    Render();
    EXPECT_THAT(AtWorld({0, 0.9f}), IsColor(kRed));  // 4 x 0.5 = 2 long, now upright
    // The upright bar ends at y = 1 and is 0.2 wide to each side, so this probe and the next both
    // miss it.
    EXPECT_THAT(AtWorld({0, 1.2f}), IsColor(kBackground));
    EXPECT_THAT(AtWorld({0.9f, 0}), IsColor(kBackground));
}

TEST_F(SceneRendererTest, ShaderValuesDimBrightenAndGray) {
    SpriteRenderer* dim = AddSprite(nullptr, {-2, 0}, {1, 1}, Color::White(), 0);
    dim->SetFloat(ShaderNames::kBrightness, 0.5f);
    SpriteRenderer* gray = AddSprite(nullptr, {0, 0}, {1, 1}, kRed, 0);
    gray->SetFloat(ShaderNames::kGrayAmount, 1);
    // A picture: its gray copy replaces the colour; the shared material reaches every renderer.
    Material material;
    // Set on the material and not on the renderer, unlike the gray sprite above, so that the
    // shared path is tested as well.
    material.values.SetFloat(ShaderNames::kGrayAmount, 1);
    SpriteRenderer* button = AddSprite(nullptr, {2, 0}, {2, 1}, Color::White(), 0);
    button->sprite = Sprite::Load("pictures/ui/button_green.png");
    button->sharedMaterial = &material;
    SpriteRenderer* plainButton = AddSprite(nullptr, {2, -2}, {2, 1}, Color::White(), 0);
    plainButton->sprite = button->sprite;
    Render();
    EXPECT_THAT(AtWorld({-2, 0}), IsColor(Color{0.5f, 0.5f, 0.5f, 1}));
    SDL_Color g = AtWorld({0, 0});
    // The range leaves the choice of gray weights open: pure red gives 54 with a weight of 0.2126,
    // 76 with 0.299 and 85 with a plain average.
    EXPECT_TRUE(IsGray(g) && g.r > 40 && g.r < 120) << int(g.r) << "," << int(g.g) << "," << int(g.b);
    // Both buttons are read 0.1 below their centre, the same spot of the same picture. The plain
    // one must be clearly green there, or the gray result of the other would prove nothing.
    SDL_Color colored = AtWorld({2, -2.1f});
    EXPECT_GT(colored.g, colored.r + 60);
    EXPECT_TRUE(IsGray(AtWorld({2, -0.1f})));
}

// The blue sprite spans y -4..-2, so the first segment runs over it and the second leaves it at
// the top. A width of 0.2 reaches 0.1 to each side of the line, or 10 pixels in all.
TEST_F(SceneRendererTest, LinesDrawAtTheirWidthOverLowerOrders) {
    AddSprite(nullptr, {0, -3}, {6, 2}, kBlue, 0);
    GameObject* go = host.ActiveScene().CreateRoot("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-2, -3, 0}, {2, -3, 0}, {2, 0, 0}});
    line->width = 0.2f;
    line->color = kGreen;
    line->sortingOrder = 1;
    Render();
    EXPECT_THAT(AtWorld({0, -3}), IsColor(kGreen));
    // This is 0.25 below the line's middle, past its half width, so the sprite underneath shows.
    EXPECT_THAT(AtWorld({0, -3.25f}), IsColor(kBlue));
    EXPECT_THAT(AtWorld({2, -1.5f}), IsColor(kGreen));  // second segment, out of the blue
    EXPECT_THAT(AtWorld({2.3f, -1.5f}), IsColor(kBackground));
}

// Columns of the frame that hold text-dark pixels in one row band.
std::pair<int, int> DarkColumns(const SoftwareFrame& frame, int y0, int y1) {
    // With no dark pixel the result is {360, -1}, whose negative width fails the tests that ask
    // for a minimum width. The default background is 51 in each channel, above the limit of 20, so
    // it doesn't count as text.
    int first = kWidth, last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (SDL_Color c = frame.Pixel(x, y); c.r < 20 && c.g < 20 && c.b < 20) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// Column 180 is the middle of the frame, so each text must stay in its own half as well as start
// or end near its rectangle's edge. The few columns allowed there leave room for the space around
// a glyph.
TEST_F(SceneRendererTest, CanvasLabelsAreAlignedInTheirRectangle) {
    auto* panel = AddUi<Image>(canvas, {0, 0}, {600, 400});  // white: frame columns 30..330
    auto* left = AddUi<Label>(&panel->Owner(), {0, 100}, {560, 80});
    left->text = "Left";
    left->color = Color::Black();
    left->alignment = TextAlignment::MiddleLeft;
    auto* right = AddUi<Label>(&panel->Owner(), {0, -100}, {560, 80});
    right->text = "Right";
    right->color = Color::Black();
    right->alignment = TextAlignment::MiddleRight;
    Render();
    // Both labels span frame columns 40..320; rows 250..290 and 350..390.
    auto [l0, l1] = DarkColumns(frame, 250, 290);
    auto [r0, r1] = DarkColumns(frame, 350, 390);
    EXPECT_GE(l0, 39);
    EXPECT_LT(l0, 46);
    EXPECT_LT(l1, 180);
    EXPECT_GT(r0, 180);
    EXPECT_LE(r1, 321);
    EXPECT_GT(r1, 312);
    EXPECT_GT(l1 - l0, 20) << "the text has a width";
}

// The first label shares no group with the other two and serves as the measure. The second has the
// same text and room, so only the long label in its group can make it smaller.
TEST_F(SceneRendererTest, LabelsOfOneSizeGroupShrinkTogether) {
    AddUi<Image>(canvas, {0, 0}, {700, 600});  // white behind the texts
    auto addLabel = [this](float y, float width, const char* text, const char* group) {
        auto* label = AddUi<Label>(canvas, {0, y}, {width, 80});
        label->text = text;
        label->color = Color::Black();
        label->fontSize = 60;
        label->shrinkToFit = true;
        label->sizeGroup = group;
        return label;
    };
    addLabel(200, 600, "MMMM", "");
    addLabel(0, 600, "MMMM", "row");
    // If an M took 25 pixels at full size, sixteen would take 400 and need a scale of 150 / 400 =
    // 0.375, well under the 0.6 checked below.
    addLabel(-200, 300, "MMMMMMMMMMMMMMMM", "row");  // needs far less than its size to fit 150 pixels
    Render();
    // The bands follow from the label positions: y = 200 is row 320 - 100 = 220, and a height of
    // 80 units is 20 rows to each side, giving 200..240.
    auto [alone0, alone1] = DarkColumns(frame, 200, 240);
    auto [grouped0, grouped1] = DarkColumns(frame, 300, 340);
    auto [long0, long1] = DarkColumns(frame, 400, 440);
    EXPECT_GT(alone1 - alone0, 60);
    EXPECT_LT(grouped1 - grouped0, (alone1 - alone0) * 0.6f) << "drawn at the long text's scale";
    // The long label is 150 pixels wide around column 180, so it spans 105..255, with one column
    // of tolerance at each end.
    EXPECT_GE(long0, 104);
    EXPECT_LE(long1, 256);
}

TEST_F(SceneRendererTest, WorldLabelsScaleWithTheirCharacterSize) {
    AddSprite(nullptr, {0, 0}, {7, 4}, Color::White(), 0);
    auto* go = host.ActiveScene().CreateRoot("label");
    auto* label = go->AddComponent<Label>();
    label->text = "MMMM";
    label->color = Color::Black();
    label->sortingOrder = 1;
    label->fontSize = 40;
    label->characterSize = 0.02f;  // 40 font pixels = 0.8 world units = 40 frame pixels
    Render();
    auto [small0, small1] = DarkColumns(frame, 300, 340);
    // The font is now 80 pixels high and overflows the 40 rows measured. The width can still be
    // compared, because the upright strokes of an M cross the middle band.
    label->characterSize = 0.04f;
    Render();
    auto [big0, big1] = DarkColumns(frame, 300, 340);
    EXPECT_GT(small1 - small0, 60);
    EXPECT_NEAR(big1 - big0, 2 * (small1 - small0), 12);
}

// The world sprite's sorting order of 100 must not lift it over the canvas. Blue spans canvas x
// -100..100 and green 0..200, so (50, 0) lies in both and shows which was drawn last.
TEST_F(SceneRendererTest, InterfaceDrawsOverTheWorldInHierarchyOrder) {
    AddSprite(nullptr, {0, 0}, {12, 12}, kRed, 100);
    auto* under = AddUi<Image>(canvas, {0, 0}, {200, 200});
    under->color = kBlue;
    auto* over = AddUi<Image>(canvas, {100, 0}, {200, 200});
    over->color = kGreen;
    GameObject* fading = canvas->CreateChild("fading");
    fading->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddUi<Image>(fading, {0, 300}, {100, 100})->color = Color::White();
    Render();
    EXPECT_THAT(AtCanvas({-50, 0}), IsColor(kBlue));
    EXPECT_THAT(AtCanvas({50, 0}), IsColor(kGreen));
    EXPECT_THAT(AtCanvas({0, 300}), IsColor(Color{1, 0.5f, 0.5f, 1}));  // half white over red
    EXPECT_THAT(AtCanvas({0, -300}), IsColor(kRed));

    // Only the sibling order changes; the overlap must now show blue, since green is drawn before
    // it.
    over->Owner().SetAsFirstSibling();
    Render();
    EXPECT_THAT(AtCanvas({50, 0}), IsColor(kBlue));
}

// The timer spans x -100..100 and y -300..-100 around (0, -200), and 0.3 of a turn is 108 degrees.
TEST_F(SceneRendererTest, FilledImagesShowOnlyTheirFraction) {
    auto* bar = AddUi<Image>(canvas, {0, 300}, {400, 40});
    bar->color = kGreen;
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.25f);  // from the left: -200..-100
    auto* timer = AddUi<Image>(canvas, {0, -200}, {200, 200});
    timer->color = kBlue;
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->SetFillAmount(0.3f);  // clockwise from the top: the upper right quarter and a bit more
    Render();
    EXPECT_THAT(AtCanvas({-150, 300}), IsColor(kGreen));
    EXPECT_THAT(AtCanvas({-50, 300}), IsColor(kBackground));
    EXPECT_THAT(AtCanvas({50, -150}), IsColor(kBlue));
    // From the timer's centre this is (80, -20), about 104 degrees clockwise from the top, just
    // inside the 108. The last probe, (20, -80) from the centre, is at about 166 degrees and stays
    // empty.
    EXPECT_THAT(AtCanvas({80, -220}), IsColor(kBlue));
    EXPECT_THAT(AtCanvas({-50, -150}), IsColor(kBackground));
    EXPECT_THAT(AtCanvas({20, -280}), IsColor(kBackground));
}

// The child reaches x = 300 but the mask ends at 100, so (150, 0) is inside the child and still
// must not be drawn. The mask's own image stays visible at (0, 80), above the child's edge at 50.
TEST_F(SceneRendererTest, MasksClipWhatTheyHold) {
    auto* viewport = AddUi<Image>(canvas, {0, 0}, {200, 200});
    viewport->color = kBlue;
    viewport->Owner().AddComponent<RectMask>();
    AddUi<Image>(&viewport->Owner(), {0, 0}, {600, 100})->color = kGreen;
    Render();
    EXPECT_THAT(AtCanvas({90, 0}), IsColor(kGreen));
    EXPECT_THAT(AtCanvas({150, 0}), IsColor(kBackground));
    EXPECT_THAT(AtCanvas({0, 80}), IsColor(kBlue));
}

TEST_F(SceneRendererTest, ParticlesDrawAroundTheirEmitter) {
    GameObject* go = host.ActiveScene().CreateRoot("burst");
    go->GetTransform().SetPosition({2, 2, 0});
    auto* burst = go->AddComponent<ParticleBurst>();
    // Without speed the particles stay on the emitter, and a constant size of 0.5 reaches 0.25
    // from it, so a probe 0.5 away is empty. The long lifetime keeps them alive through the step
    // in Render.
    burst->minSpeed = burst->maxSpeed = 0;
    burst->startSize = burst->endSize = 0.5f;
    burst->startColor = burst->endColor = kGreen;
    burst->lifetime = 10;
    burst->count = 3;
    host.Step();
    burst->Play();
    Render();
    EXPECT_THAT(AtWorld({2, 2}), IsColor(kGreen));
    EXPECT_THAT(AtWorld({2.5f, 2}), IsColor(kBackground));
}

// The added camera is created later but has the lower depth, so it must draw first and its blue
// must be the only clear. A second clear by the main camera would turn the probe at (-3, 3) gray.
TEST_F(SceneRendererTest, TheLowestCameraClearsAndHigherOnesDrawOverIt) {
    camera->depth = 5;
    Camera* under = AddCamera("Under", -1, kBlue);
    under->orthographicSize = 3.2f;  // the same sprite at twice the size
    AddSprite(nullptr, {0, 0}, {1, 1}, kRed, 0);
    Render();
    EXPECT_THAT(AtWorld({-3, 3}), IsColor(kBlue));
    // The probe is 40 pixels from the centre. The lower camera draws the sprite 50 pixels to each
    // side, the main one only 25, so red here can come only from the lower camera.
    EXPECT_THAT(AtWorld({0.8f, 0}), IsColor(kRed));  // the lower camera's larger picture still shows
}

// A camera far from the world's origin (the pet yard sits 1000 units to the side) still shows a
// sprite that fills its view out to the last column and row.
TEST_F(SceneRendererTest, ASpriteFillingAFarCamerasViewReachesEveryEdge) {
    // Neighbouring floats near 25000 are about 0.002 units apart, a tenth of a pixel here, so
    // rounding in the transform can cost an edge column or row if it isn't allowed for.
    for (float x : {0.f, 1000.f, -1000.f, 25000.f}) {
        SCOPED_TRACE(x);
        camera->GetTransform().SetPosition({x, 500, -10});
        SpriteRenderer* fill = AddSprite(nullptr, {x, 500}, {7.2f, 12.8f}, kRed, 0);
        Render();
        // The first entry spells out the pair because a list of bare braces gives the loop no
        // element type to deduce.
        for (auto [px, py] : {std::pair{0, 0},
                              {kWidth - 1, 0},
                              {0, kHeight - 1},
                              {kWidth - 1, kHeight - 1},
                              {kWidth - 1, kHeight / 2},
                              {kWidth / 2, kHeight - 1}})
            EXPECT_THAT(frame.Pixel(px, py), IsColor(kRed)) << "at pixel " << px << ", " << py;
        DestroyImmediate(&fill->Owner());
    }
}

// The white sprite is larger than the view, so a dark pixel at the bottom can come only from the
// bar. Its colour is read at the far right, away from the placeholder's text.
TEST_F(SceneRendererTest, TheOpenKeyboardShowsItsTextInABarAtTheBottom) {
    AddSprite(nullptr, {0, 0}, {12, 14}, Color::White(), 0);
    Render();
    EXPECT_THAT(frame.Pixel(kWidth / 2, kHeight - 10), IsColor(Color::White()));
    Keyboard::Open("", {.placeholder = "Your name"});
    Render();
    SDL_Color bar = frame.Pixel(kWidth - 5, kHeight - 10);
    EXPECT_LT(bar.r, 60);
    EXPECT_LT(bar.b, 70);
    // The placeholder's light text sits on the left of the bar.
    int light = 0;
    for (int x = 0; x < kWidth / 2; ++x)
        for (int y = kHeight - 60; y < kHeight; ++y) light += frame.Pixel(x, y).r > 120;
    EXPECT_GT(light, 50);
    // The keyboard is reached through static calls and isn't part of the fixture, so it is closed
    // here, which also lets the last check see the bar disappear.
    Keyboard::Close();
    Render();
    EXPECT_THAT(frame.Pixel(kWidth - 5, kHeight - 10), IsColor(Color::White()));
}

TEST_F(SceneRendererTest, ScreenshotIsAPngOfTheFrame) {
    AddSprite(nullptr, {0, 0}, {4, 4}, kRed, 0);
    // Steps without drawing, since Screenshot renders into a frame of its own at the screen's
    // size.
    host.Step();
    std::string path = (std::filesystem::path(host.DataDir()) / "shot.png").string();
    ASSERT_TRUE(SoftwareFrame::Screenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, kWidth);
    EXPECT_EQ(loaded->h, kHeight);
    // A PNG may load in another pixel layout; the conversion fixes the byte order that the lambda
    // reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_THAT(pixel(kWidth / 2, kHeight / 2), IsColor(kRed));
    // The sprite is 200 pixels square around the centre and starts at column 80, so the corner is
    // background.
    EXPECT_THAT(pixel(5, 5), IsColor(kBackground));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // The path's folder doesn't exist, so saving fails and must be reported as false.
    EXPECT_FALSE(SoftwareFrame::Screenshot(host.DataDir() + "/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace ly
