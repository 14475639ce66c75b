// The five-in-a-row template: a 13 x 13 board on its own camera, the tray with the player's stone
// under it, difficulty buttons, the computer's last stone and the winning line marked, the tutorial
// popup at start and the game-end popup; a win pays its prize through the double-gift popup.
#include "connect/controller/game_controller.h"
#include "game/content_json.h"
#include "game/game_services.h"
#include "game/prefabs/minigames/mini_game_parts.h"
#include "game/prefabs/minigames/mini_game_templates.h"
#include "game/ui/ui_factory.h"
#include "minigames/fiveinarow/caro_game_view.h"
#include "platform/engine.h"
#include "shell/sound/sound_manager_event.h"

namespace ly::game {

namespace {

// Sorting orders from back to front. The board's band uses kSquareOrder - 1, so it lies at -1
// behind the squares; a mark lies over the stone it surrounds, and a dragged stone passes over the
// board and the tray.
constexpr int kSquareOrder = 0, kStoneOrder = 2, kMarkOrder = 3, kTrayOrder = 4, kDragOrder = 8;
const Color kBrown = Color::FromHex(0x6b4a2b);
const Color kFrameColor = Color::FromHex(0x8b5e3c);
const Color kPlayerColor = Color::FromHex(0x2f80ed), kComputerColor = Color::FromHex(0xe5484d);

// Shared by stones and marks, so both appear with the same movement.
TweenClip PopClip() {
    TweenClip clip{.name = "Pop", .duration = 0.2f};
    // Key times are shares of the duration. The blend overshoots on purpose: at 0.7, which is 0.14
    // seconds in, it is 1.15, giving a scale of 0.3 + 0.7 * 1.15 = 1.105, before it settles at
    // exactly 1.
    clip.tracks.push_back({.property = TweenProperty::Scale,
                           .from = Vector3::One() * 0.3f,
                           .to = Vector3::One(),
                           .curve = AnimationCurve({{0, 0}, {0.7f, 1.15f}, {1, 1}})});
    return clip;
}

// Both types use the same picture; the two sides differ only by the tint that StoneTemplate
// applies when the sprite is set.
std::vector<Caro::CellView::CellTypeToSprite> StoneSprites() {
    Sprite* stone = Sprite::Load("pictures/ui/stone.png");
    return {{caro::CellType::O, stone}, {caro::CellType::X, stone}};
}

// A stone: blue for the player, red for the computer; it pops in when placed.
const Template& StoneTemplate() {
    return AssetRegistry::Create<Template>("CaroStone", [] {
        auto root = GameObject::Create("Stone");
        auto* view = root->AddComponent<Caro::CellView::CellView>();
        view->spriteData = StoneSprites();
        SpriteRenderer* sprite = MakeSprite(root.get(), "Face", "pictures/ui/stone.png", {0.84f, 0.84f},
                                            kPlayerColor, kStoneOrder);
        // The animator is on the face, not on the root, so the pop scales the picture alone and
        // leaves the root's transform to whoever places the stone.
        auto* animator = sprite->Owner().AddComponent<Animator>();
        animator->AddClip(PopClip());
        animator->MapTrigger("Pop", "Pop");
        Caro::CellView::CellView* self = view;
        // The tint is read from GetCellType at the moment the sprite arrives, so the cell type has
        // to be set before this action runs. Any type other than O gets the computer's colour. The
        // captured pointers belong to the tree built by this very call.
        view->actionSetSprite.Bind([sprite, self](Sprite* picture) {
            sprite->sprite = picture;
            sprite->color = self->GetCellType() == caro::CellType::O ? kPlayerColor : kComputerColor;
        });
        view->onPlaced.Bind([animator] { animator->SetTrigger("Pop"); });
        return root;
    });
}

// A mark: a ring round the computer's last stone, the drop preview and the winning line.
const Template& MarkTemplate() {
    // Uses the same CellView class as the stones, with a ring for either type. At 1.05 the ring is
    // wider than the 0.84 stone, so it goes round the stone and does not hide it.
    return AssetRegistry::Create<Template>("CaroMark", [] {
        auto root = GameObject::Create("Mark");
        auto* view = root->AddComponent<Caro::CellView::CellView>();
        view->spriteData = {{caro::CellType::O, Sprite::Load("pictures/ui/ring.png")},
                            {caro::CellType::X, Sprite::Load("pictures/ui/ring.png")}};
        SpriteRenderer* ring = MakeSprite(root.get(), "Ring", "pictures/ui/ring.png", {1.05f, 1.05f},
                                          Color::White(), kMarkOrder);
        Caro::CellView::CellView* self = view;
        // As with the stones, the colour follows the cell type at the time of the call: orange for
        // the player's O, dark brown for anything else.
        view->actionSetSprite.Bind([ring, self](Sprite* picture) {
            ring->sprite = picture;
            ring->color = self->GetCellType() == caro::CellType::O ? Color::FromHex(0xff9f1c)
                                                                   : Color::FromHex(0x3d2b1f);
        });
        auto* animator = ring->Owner().AddComponent<Animator>();
        animator->AddClip(PopClip());
        animator->MapTrigger("Pop", "Pop");
        view->onPlaced.Bind([animator] { animator->SetTrigger("Pop"); });
        return root;
    });
}

const Template& SquareTemplate() {
    return AssetRegistry::Create<Template>("CaroSquare", [] {
        auto root = GameObject::Create("Square");
        root->AddComponent<Caro::BackgroundView::CellView>();
        // On a grid with a step of one unit, 0.94 leaves a gap of 0.06 between neighbours, through
        // which the darker band behind the board shows as grid lines.
        MakeSprite(root.get(), "Face", "pictures/ui/rounded_square.png", {0.94f, 0.94f},
                   Color::FromHex(0xf3dfb8), kSquareOrder);
        return root;
    });
}

// Builds the popup closed; BuildCaro hands the result to the game, which decides about opening it.
// Play just closes the popup, while the second button goes through TriggerDontShow, for which the
// popup is given the data store.
Caro::Popups::PopupTutorial* BuildTutorial(GameObject* canvas) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupTutorial", Text("minigame.five_in_a_row"), {580, 560});
    auto* popup = frame.root->AddComponent<Caro::Popups::PopupTutorial>();
    popup->dataStore = Services().store;
    MakeLabel(frame.panel, "Text", Text("minigame.tutorial_five"), {{0.5f, 1}, {0, -170}, {500, 150}}, 30,
              kBrown, false)
        ->wrap = true;
    MakeButton(frame.panel, "TutorialPlay", "pictures/ui/button_green.png", Text("button.play"),
               {{0.5f, 0}, {0, 190}, {320, 84}}, [popup] { popup->Close(); });
    // Clear of the card's lower rim, which the panel's bottom 37 / 580 leaves below it.
    MakeButton(frame.panel, "TutorialDontShow", "pictures/ui/button_gray.png",
               Text("minigame.dont_show_again"), {{0.5f, 0}, {0, 90}, {400, 76}},
               [popup] { popup->TriggerDontShow(); });
    frame.root->SetActive(false);
    return popup;
}

// Builds the popup closed and hands its message label back through `message`, which must not be
// null. The text is not known yet at this point: the caller fills the label when a game ends, just
// before opening the popup.
Popup* BuildGameEnd(GameObject* canvas, Caro::GameView::GameView* view, Label** message) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupGameEnd", Text("minigame.game_over"), {560, 440});
    auto* popup = frame.root->AddComponent<Caro::Popups::PopupGameEnd>();
    *message = MakeLabel(frame.panel, "Message", "", {{0.5f, 1}, {0, -160}, {480, 80}}, 34, kBrown);
    MakeButton(frame.panel, "EndNewGame", "pictures/ui/button_green.png", Text("minigame.new_game"),
               {{0.5f, 0}, {0, 170}, {340, 84}}, [popup, view] {
                   // The popup is closed first, so the new round does not begin underneath it.
                   popup->Close();
                   view->ResetGame();
               });
    // The controller is read once, during the build, and the button keeps that pointer, so
    // MiniGames() must already hold it by then.
    GameControllerInstance* controller = MiniGames().gameControllerInstance;
    // Hiding is posted rather than done at once, so this button's click handler has returned
    // before the mini-game that contains the button is hidden.
    MakeButton(frame.panel, "EndBack", "pictures/ui/button_gray.png", Text("minigame.back"),
               {{0.5f, 0}, {0, 70}, {340, 84}},
               [controller] { MainThread::Post([controller] { controller->HideCurrentMiniGame(); }); });
    frame.root->SetActive(false);
    return popup;
}

// The tray holds a single draggable stone of type O, the player's side; the computer's stones do
// not come from here. The drag view needs the camera that shows the board, so the camera has to
// exist before the tray is built.
Caro::IconTrayView* BuildTray(GameObject* parent, Camera* camera) {
    GameObject* trayNode = parent->CreateChild("Tray");
    auto* tray = trayNode->AddComponent<Caro::IconTrayView>();
    GameObject* bg = trayNode->CreateChild("TrayBackground");
    tray->bgStoreIcon = bg->AddComponent<Caro::BgStoreIcon>();
    MakeSprite(bg, "Face", "pictures/ui/rounded_square.png", {1.25f, 1.25f}, Color::FromHex(0xc89b6d),
               kTrayOrder);
    GameObject* icon = trayNode->CreateChild("DragStone");
    auto* drag = icon->AddComponent<Caro::DragIconView>();
    drag->targetCamera = camera;
    drag->cellType = caro::CellType::O;
    MakeSprite(icon, "Face", "pictures/ui/stone.png", {0.84f, 0.84f}, kPlayerColor, kDragOrder);
    tray->dragIconViews = {drag};
    return tray;
}

// One row of the button table: the node's name, the key of its text, the level it selects and its
// horizontal offset from the middle.
struct DifficultyButton {
    const char* name;
    const char* text;
    caro::Difficult difficult;
    float x;
};

// A click only tells the view which level was chosen; the dots move when the view reports the
// change through onUpdateDifficult. The view's difficulty must be set before this runs, as it
// decides which dot is shown first.
void BuildDifficulty(GameObject* canvas, Caro::GameView::GameView* view) {
    auto* display = canvas->AddComponent<Caro::DifficultView>();
    // Offsets are 220 apart and the buttons are 200 wide, which leaves 20 between neighbours.
    const DifficultyButton buttons[] = {{"Easy", "caro.easy", caro::Difficult::Easy, -220},
                                        {"Normal", "caro.normal", caro::Difficult::Normal, 0},
                                        {"Hard", "caro.hard", caro::Difficult::Hard, 220}};
    for (const DifficultyButton& b : buttons) {
        // Copied by value because the click handler outlives this function: the table is a local
        // array, and a reference to its row would dangle.
        caro::Difficult level = b.difficult;
        Button* button =
            MakeButton(canvas, b.name, "pictures/ui/button_blue.png", Text(b.text),
                       {{0.5f, 1}, {b.x, -260}, {200, 70}}, [view, level] { view->SetDifficult(level); });
        GameObject* chosen =
            &MakeImage(&button->Owner(), "Chosen", "pictures/ui/red_dot.png", {{0.5f, 0}, {0, -16}, {26, 26}})
                 ->Owner();
        display->items.push_back({level, chosen});
    }
    view->onUpdateDifficult.Bind([display](caro::Difficult d) { display->Setup(d); });
    // Shows the starting level, as no change has been reported yet.
    display->Setup(view->difficult);
}

// Returns a closure ready to be bound as a sound action. The clip is loaded here, once, and not on
// each play. The sound manager is also looked up here; if it is null at this time, the closure
// stays silent for good.
std::function<void()> SoundEffect(const std::string& file) {
    SoundManagerEvent* sound = Services().soundManagerEvent;
    AudioClip* clip = AudioClip::Load(file);
    return [sound, clip] {
        if (sound) sound->PlayEffect(clip);
    };
}

// The match is exact and case-sensitive: "Hard" gives Hard, while "hard", a misspelling or an
// unknown word falls back to Normal.
caro::Difficult DifficultFrom(const std::string& name) {
    if (name == "Easy") return caro::Difficult::Easy;
    if (name == "Hard") return caro::Difficult::Hard;
    return caro::Difficult::Normal;
}

// Assembles the whole mini-game. CaroGame on the root deals with starting and paying, GameView on
// a child runs the board, and the bindings near the end connect the two. Camera and view come
// first, because the tray, the difficulty buttons and the popups take pointers to them.
std::unique_ptr<GameObject> BuildCaro() {
    GameServices& services = Services();
    // If the section is absent, an empty object takes its place, and the reads below use their
    // defaults: a prize of 150, a 13 x 13 grid and Normal difficulty.
    const Json content = ReadContent("minigames.json").value("fiveInARow", Json::object());
    auto root = GameObject::Create("FiveInARow");
    auto* game = root->AddComponent<CaroGame>();
    game->goldFlyUpController = services.dollarFlyUpController;
    game->moneyStoreObject = services.gold;
    game->popupEvent = services.popupEvent;
    game->bonusWin = content.value("bonusWin", 150);

    auto* camera = MakeMiniGameCamera<MiniGameCamera::CameraDynamic>(root.get(), Color::FromHex(0xa3d9a5));
    // The board sits a little below the middle, clear of the difficulty buttons above it and the
    // status line below the tray; wider screens get more padding, as their height, not their width,
    // is what limits the board.
    camera->offset = {0, 0.9f};
    camera->minPaddingConfig = {0.45f, 2.4f};
    camera->maxPaddingConfig = {1.0f, 13};

    GameObject* viewNode = root->CreateChild("Game");
    auto* view = viewNode->AddComponent<Caro::GameView::GameView>();
    view->gridSize = content.value("gridSize", 13);
    // Must come before BuildDifficulty, which marks the button of this level.
    view->difficult = DifficultFrom(content.value("difficulty", std::string("Normal")));
    view->popupEvent = services.popupEvent;
    view->cameraView = camera;
    view->backgroundView =
        viewNode->CreateChild("Squares")->AddComponent<Caro::BackgroundView::BackgroundView>();
    view->backgroundView->cellTemplate = &SquareTemplate();
    GameObject* borderNode = viewNode->CreateChild("Border");
    view->backgroundBorderView = borderNode->AddComponent<Caro::BackgroundBorderView>();
    // A plain band: a rounded picture stretched over the board would cut its corners off.
    SpriteRenderer* border = MakeSprite(borderNode, "Frame", "", {1, 1}, kFrameColor, kSquareOrder - 1);
    view->backgroundBorderView->spriteRenderers = {border};
    view->backgroundBorderView->margin = 0.22f;
    auto* board = viewNode->CreateChild("Board")->AddComponent<Caro::BoardView::BoardView>();
    board->cellPlaceTemplate = &StoneTemplate();
    board->cellHighLightTemplate = &MarkTemplate();
    view->boardView = board;
    view->iconTrayView = BuildTray(viewNode, camera->GetCamera());

    GameObject* canvas = MakeMiniGameCanvas(root.get());
    MakeTitle(canvas, Text("minigame.five_in_a_row"));
    MakeBackButton(canvas);
    BuildDifficulty(canvas, view);
    // The four status lines lie at the same place near the bottom, so they are meant to be seen
    // one at a time.
    auto* status = canvas->AddComponent<Caro::StatusView>();
    status->groupPlaying = {&MakeLabel(canvas, "YourTurn", Text("minigame.your_turn"),
                                       {{0.5f, 0}, {0, 110}, {500, 50}}, 32, kBrown)
                                 ->Owner()};
    // X is the computer, so an X win is the player's loss; groupYWin below is the player's win,
    // although the player's stones are of type O.
    status->groupXWin = {&MakeLabel(canvas, "ComputerWins", Text("minigame.you_lose"),
                                    {{0.5f, 0}, {0, 110}, {600, 50}}, 32, kBrown)
                              ->Owner()};
    status->groupYWin = {&MakeLabel(canvas, "PlayerWins", Text("minigame.you_win"),
                                    {{0.5f, 0}, {0, 110}, {500, 50}}, 36, kPlayerColor)
                              ->Owner()};
    status->groupDraw = {
        &MakeLabel(canvas, "Draw", Text("minigame.draw"), {{0.5f, 0}, {0, 110}, {500, 50}}, 32, kBrown)
             ->Owner()};
    view->statusView = status;
    // Selects the line for a running game, so the canvas does not start with all four texts on top
    // of each other.
    status->Show(Caro::StatusView::Status::Playing);
    // A short word: the title between this and Back leaves each of them little room.
    Button* restart = MakeButton(canvas, "Restart", "pictures/ui/button_green.png", Text("minigame.restart"),
                                 {{1, 1}, {-110, -170}, {180, 76}});
    restart->onClick.Bind([view] { view->ResetGame(); });

    game->popupTutorial = BuildTutorial(canvas);
    Label* endMessage = nullptr;
    Popup* gameEnd = BuildGameEnd(canvas, view, &endMessage);
    // The end popup says how the game ended; only a win pays.
    auto ending = std::make_shared<std::string>();
    // Losing has no handler of its own: each new game presets the losing text, and a win or a draw
    // replaces it. Without this reset, a loss after a won round would still read as a win. The
    // string is shared because these handlers outlive this function.
    view->onGameNew.Bind([ending] { *ending = Text("minigame.you_lose"); });
    view->onUserWin.Bind([game, ending] {
        *ending = Text("minigame.you_win");
        game->GenerateGoldWhenUserWin();
    });
    view->onGameDraw.Bind([ending] { *ending = Text("minigame.draw"); });
    // Relies on the view raising onUserWin or onGameDraw before onGameEnd, since the text is read
    // here. It is set before the popup opens, so the previous result is never on show.
    view->onGameEnd.Bind([gameEnd, endMessage, ending] {
        endMessage->SetText(*ending);
        gameEnd->Open();
    });
    view->actionPlaySoundPlace.Bind(SoundEffect("sounds/pop.wav"));
    view->actionPlaySoundGameWin.Bind(SoundEffect("sounds/level_clear.wav"));
    view->actionPlaySoundGameOver.Bind(SoundEffect("sounds/wrong.wav"));
    // The board is set up when the game starts, not during the build, so the fields and bindings
    // above are all in place by then.
    game->actionStartGame.Bind([view] { view->Setup(); });
    canvas->SetActive(true);
    return root;
}

}  // namespace

// Building reads Services() and MiniGames(), so both must be filled before the template is first
// built.
const Template& CaroTemplate() {
    return AssetRegistry::Create<Template>("FiveInARow", [] { return BuildCaro(); });
}

}  // namespace ly::game
