// The 2048 mini-game's template: a 4 x 4 board on its own camera, tiles that pop in and bounce on
// a merge, a menu at start (continue the saved board or a new one) and a game-over popup.
#include "connect/controller/game_controller.h"
#include "platform/engine.h"
#include "game/game_services.h"
#include "game/prefabs/minigames/mini_game_parts.h"
#include "game/prefabs/minigames/mini_game_templates.h"
#include "game/ui/ui_factory.h"
#include "minigames/host/board_background_view.h"
#include "minigames/host/camera_view.h"
#include "minigames/merge2048/merge2048_mini_game.h"
#include "minigames/merge2048/merge2048_popups.h"

namespace ly::game {

namespace {

// Sorting orders from back to front; the board's frame uses 0, so it lies behind the squares, and
// a number lies on top of its tile.
constexpr int kCellOrder = 1, kTileOrder = 2, kNumberOrder = 3;

// Colours by power of two: 1 (2) up to 11 (2048), then round again.
std::vector<Merge2048::ColorData> TileColors() {
    // Each pair is the text colour followed by the tile colour. Only the two pale tiles, 2 and 4,
    // take dark text; the others need light text to be readable.
    const Color dark = Color::FromHex(0x776e65), light = Color::FromHex(0xf9f6f2);
    // There are 12 entries, and the index is the power: 8 is 2^3 and takes entry 3. Entry 0 comes
    // up when the powers go round, as 4096 is power 12 and 12 % 12 = 0. Adding or removing an
    // entry shifts that point.
    return {{light, Color::FromHex(0x3c3a32)}, {dark, Color::FromHex(0xeee4da)},
            {dark, Color::FromHex(0xede0c8)},  {light, Color::FromHex(0xf2b179)},
            {light, Color::FromHex(0xf59563)}, {light, Color::FromHex(0xf67c5f)},
            {light, Color::FromHex(0xf65e3b)}, {light, Color::FromHex(0xedcf72)},
            {light, Color::FromHex(0xedcc61)}, {light, Color::FromHex(0xedc850)},
            {light, Color::FromHex(0xedc53f)}, {light, Color::FromHex(0xedc22e)}};
}

// A scale clip from `from` towards `to` along `keys` (time, blend).
TweenClip ScaleClip(const std::string& name, float duration, float from, float to,
                    std::vector<Keyframe> keys) {
    // `to` is the scale at blend 1, not necessarily the final one: a curve that returns to 0 ends
    // at `from` again. Key times are shares of `duration`.
    TweenClip clip;
    clip.name = name;
    clip.duration = duration;
    TweenTrack track;
    track.property = TweenProperty::Scale;
    track.from = Vector3::One() * from;
    track.to = Vector3::One() * to;
    track.curve = AnimationCurve(std::move(keys));
    clip.tracks.push_back(track);
    return clip;
}

const Template& TileTemplate() {
    return AssetRegistry::Create<Template>("Merge2048Tile", [] {
        auto root = GameObject::Create("Tile");
        auto* tile = root->AddComponent<Merge2048::TileView>();
        // Face, number and animator sit on this child, so both parts scale together while the root
        // stays free for moving the tile across the board.
        GameObject* body = root->CreateChild("Body");
        tile->meshRenderer = MakeSprite(body, "Face", "pictures/ui/rounded_square.png", {0.92f, 0.92f},
                                        Color::White(), kTileOrder);
        Label* number = MakeWorldLabel(body, "Number", 46, Color::Black(), kNumberOrder);
        tile->listColorData = TileColors();
        tile->actionSetString.Bind([number](const std::string& text) {
            number->SetText(text);
            // Longer numbers get a smaller font to stay inside the tile: "64" uses 46, "128" uses
            // 38, and "2048" or anything longer uses 30.
            number->fontSize = text.size() <= 2 ? 46.f : text.size() == 3 ? 38.f : 30.f;
        });
        tile->actionSetTextColor.Bind([number](Color color) { number->color = color; });
        auto* animator = body->AddComponent<Animator>();
        // In spite of its name the clip changes size, not opacity: the tile grows evenly from a
        // tenth of its size to full size.
        animator->AddClip(ScaleClip("FadeIn", 0.15f, 0.1f, 1, {{0, 0}, {1, 1}}));
        // Swells to 1.18 after 0.08 seconds and is back at 1 at the end, so a merged tile keeps
        // its normal size.
        animator->AddClip(ScaleClip("Merge", 0.16f, 1, 1.18f, {{0, 0}, {0.5f, 1}, {1, 0}}));
        animator->MapTrigger("FadeIn", "FadeIn");
        animator->MapTrigger("Merge", "Merge");
        tile->triggerAnimFadeIn.Bind([animator] { animator->SetTrigger("FadeIn"); });
        tile->triggerAnimMerge.Bind([animator] { animator->SetTrigger("Merge"); });
        return root;
    });
}

// The face has the same 0.92 size as a tile's face, so a resting tile covers its square exactly.
// The registry name differs from that of the five-in-a-row square, whose function has the same
// name.
const Template& SquareTemplate() {
    return AssetRegistry::Create<Template>("Merge2048Square", [] {
        auto root = GameObject::Create("Square");
        root->AddComponent<BgCellView>();
        MakeSprite(root.get(), "Face", "pictures/ui/rounded_square.png", {0.92f, 0.92f},
                   Color::FromHex(0xcdc1b4), kCellOrder);
        return root;
    });
}

// Builds the start menu closed. Its buttons call the menu's own methods, and the menu works on the
// game and the saved data directly through the two pointers set here, so both must exist first.
Merge2048::Popups::PopupMenu* BuildMenu(GameObject* canvas, Merge2048MiniGame* game,
                                        Merge2048DataStore* data) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupMenu", "2048", {560, 460});
    auto* menu = frame.root->AddComponent<Merge2048::Popups::PopupMenu>();
    menu->dataStore = data;
    menu->miniGame = game;
    MakeLabel(frame.panel, "Hint", Text("merge2048.hint"), {{0.5f, 1}, {0, -150}, {480, 110}}, 28,
              Color::FromHex(0x6b4a2b), false)
        ->wrap = true;
    // The menu keeps this button's object, so it can treat Continue separately from New game, for
    // which it holds no reference.
    menu->buttonContinue =
        &MakeButton(frame.panel, "Continue", "pictures/ui/button_green.png", Text("minigame.continue"),
                    {{0.5f, 0}, {0, 170}, {340, 84}}, [menu] { menu->ButtonContinue(); })
             ->Owner();
    MakeButton(frame.panel, "MenuNewGame", "pictures/ui/button_blue.png", Text("minigame.new_game"),
               {{0.5f, 0}, {0, 70}, {340, 84}}, [menu] { menu->ButtonTryAgain(); });
    frame.root->SetActive(false);
    return menu;
}

// Unlike the menu, this popup has no pointer to the game: its buttons call TryAgain and GoHome,
// and the actions bound below carry these on to the board and the controller.
Merge2048::Popups::PopupGameOver* BuildGameOver(GameObject* canvas, Merge2048MiniGame* game) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupGameOver", Text("minigame.game_over"), {560, 440});
    auto* popup = frame.root->AddComponent<Merge2048::Popups::PopupGameOver>();
    MakeLabel(frame.panel, "Message", Text("merge2048.no_moves"), {{0.5f, 1}, {0, -150}, {480, 80}}, 30,
              Color::FromHex(0x6b4a2b), false);
    MakeButton(frame.panel, "TryAgain", "pictures/ui/button_green.png", Text("minigame.new_game"),
               {{0.5f, 0}, {0, 170}, {340, 84}}, [popup] { popup->TryAgain(); });
    MakeButton(frame.panel, "Home", "pictures/ui/button_gray.png", Text("minigame.back"),
               {{0.5f, 0}, {0, 70}, {340, 84}}, [popup] { popup->GoHome(); });
    GameControllerInstance* controller = MiniGames().gameControllerInstance;
    // Posted so that the click is fully handled before the mini-game holding this popup is hidden.
    popup->actionGoHome.Bind(
        [controller] { MainThread::Post([controller] { controller->HideCurrentMiniGame(); }); });
    popup->actionTryAgain.Bind([game] { game->ResetBoard(); });
    frame.root->SetActive(false);
    return popup;
}

std::unique_ptr<GameObject> BuildMerge2048() {
    GameServices& services = Services();
    auto root = GameObject::Create("Merge2048");
    auto* game = root->AddComponent<Merge2048MiniGame>();
    // The store belongs to the asset registry, not to this tree, and is taken by reference, so its
    // address can be given to both the game and the menu. The two then work on the same saved
    // board.
    auto& data = AssetRegistry::Create<Merge2048DataStore>("Merge2048DataStore");
    data.dataStore = services.store;

    // Wider screens get more padding: there the height, not the width, limits the board, which must
    // stay below the title and its buttons.
    auto* camera = MakeMiniGameCamera<MiniGameCamera::CameraDynamic>(root.get(), Color::FromHex(0xfaf8ef));
    camera->minPaddingConfig = {0.5625f, 1.5f};
    camera->maxPaddingConfig = {0.9f, 4.6f};
    camera->offset = {0, -0.6f};
    GameObject* backdrop = root->CreateChild("BoardBackground");
    auto* board = backdrop->AddComponent<Merge2048::BoardBgView::BoardBackgroundView>();
    // In the backdrop's own units the board spans 0 to 1. A frame 1.04 wide, centred on 0.5,
    // reaches from -0.02 to 1.02, an even rim on every side.
    MakeSprite(backdrop, "Frame", "pictures/ui/rounded_square.png", {1.04f, 1.04f}, Color::FromHex(0xbbada0),
               0)
        ->Owner()
        .GetTransform()
        .SetLocalPosition({0.5f, 0.5f, 0});
    board->bgCellView = &SquareTemplate();
    // The squares hang on the root rather than on the backdrop, so a scale applied to the backdrop
    // does not reach them.
    board->cellParent = root->CreateChild("Squares");

    GameObject* canvas = MakeMiniGameCanvas(root.get());
    MakeTitle(canvas, "2048");
    MakeBackButton(canvas);
    // Wide, as the short title leaves room: Back's word shrinks with this one's.
    Button* again = MakeButton(canvas, "NewGame", "pictures/ui/button_blue.png", Text("minigame.new_game"),
                               {{1, 1}, {-160, -170}, {290, 76}});
    // Takes the same way as the game-over popup's new game: the board is reset in place, without
    // rebuilding the mini-game.
    again->onClick.Bind([game] { game->ResetBoard(); });
    MakeLabel(canvas, "Keys", Text("merge2048.keys"), {{0.5f, 0}, {0, 150}, {640, 50}}, 26,
              Color::FromHex(0x776e65), false);

    // The game gets its parts here, after the board, camera and canvas have been created and
    // before the popups that point back to it are built.
    game->dataStore = &data;
    game->boardBg = board;
    game->cameraView = camera;
    game->boardSize = 4;
    game->tileMoveSpeed = 22;
    game->tileStore = root->CreateChild("Tiles");
    game->tileViewTemplate = &TileTemplate();
    game->iconFlyUpGenerator = MakeIconFlyUp(canvas);
    game->goldIconViewPortAnchorInstance = MiniGames().goldAnchor;
    game->moneyStoreObject = services.gold;

    Merge2048::Popups::PopupMenu* menu = BuildMenu(canvas, game, &data);
    Merge2048::Popups::PopupGameOver* over = BuildGameOver(canvas, game);
    game->onWin.Bind([over] { over->Open(); });
    canvas->SetActive(true);
    // The menu opens as the game starts, over the new board.
    MainThread::Post([handle = Handle<Merge2048::Popups::PopupMenu>(menu)] {
        // The call runs later, when the game may already be gone. The handle then tests false and
        // nothing opens, where a plain pointer would dangle.
        if (handle) handle->Open();
    });
    return root;
}

}  // namespace

// As the build reads Services() and MiniGames(), both must be ready before this template is first
// built.
const Template& Merge2048Template() {
    return AssetRegistry::Create<Template>("Merge2048", [] { return BuildMerge2048(); });
}

}  // namespace ly::game
