// The sliding puzzle's template: the board of picture pieces with the whole picture beside it, a
// grid-size stepper, New game and Continue (for a saved board of that size), a picture chooser, a
// numbers switch, the hint that points at a movable piece, and the prize on solving.
#include <nlohmann/json.hpp>

#include "ads_analytics/ads_controller.h"
#include "connect/controller/game_controller.h"
#include "game/content_json.h"
#include "game/game_services.h"
#include "game/prefabs/minigames/mini_game_parts.h"
#include "game/prefabs/minigames/mini_game_templates.h"
#include "game/ui/ui_factory.h"
#include "minigames/host/board_background_view.h"
#include "minigames/host/camera_view.h"
#include "minigames/host/reward_config.h"
#include "minigames/slide/slide_views.h"
#include "minigames/slide/tile_tap_input.h"
#include "platform/engine.h"
#include "rewards/gifts/popup_gift_helper.h"
#include "shell/text/text_format.h"

namespace ly::game {

namespace {

// Sorting orders within the puzzle, from back to front. The hint at 6 lies over every layer of a
// piece, and the preview's frame uses kFrameOrder - 1 = 0 to stay under its picture.
constexpr int kFrameOrder = 1, kPieceOrder = 2, kOverlayOrder = 3, kNumberOrder = 4, kHintOrder = 6;
const Color kBrown = Color::FromHex(0x6b4a2b);
// New game and Continue: wide enough for "Nouvelle partie" to keep most of its size, and their
// distance from the middle when both show.
constexpr Vector2 kPairedButtonSize{300, 80};
// With the two centres 2 * 155 = 310 apart and each button 300 wide, a gap of 10 is left between
// them.
constexpr float kPairedButtonX = 155;

// The names come from the "slide" section of minigames.json. The list returned is never empty,
// which Picture relies on when it divides by its size.
std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& name :
         ReadContent("minigames.json").value("slide", Json::object()).value("pictures", Json::array()))
        names.push_back(name.get<std::string>());
    if (names.empty()) names.push_back("sunset");
    return names;
}

// Any index is accepted, negative ones too, because it is wrapped into the list: with three
// pictures, 4 gives 1, and -1 gives (-1 + 3) % 3 = 2. This lets the Picture button keep adding 1
// to the saved value without a limit.
Sprite* Picture(int index) {
    std::vector<std::string> names = PictureNames();
    auto i = static_cast<std::size_t>(((index % int(names.size())) + int(names.size())) % int(names.size()));
    return Sprite::Load("pictures/puzzles/" + names[i] + ".png");
}

// A piece has two levels: the root carries the tile view and the tap input, and the Body child
// carries everything drawn. The animator is on Body, so its scaling leaves the root's transform to
// the board's moves.
const Template& PieceTemplate() {
    return AssetRegistry::Create<Template>("SlidePiece", [] {
        auto root = GameObject::Create("Piece");
        auto* tile = root->AddComponent<Slide::BoardView::TileView>();
        GameObject* body = root->CreateChild("Body");
        tile->meshRenderer = MakeSprite(body, "Frame", "pictures/ui/rounded_square.png", {0.98f, 0.98f},
                                        Color::White(), kFrameOrder);
        auto* texture = body->AddComponent<TileTextureView>();
        texture->targetRenderer = MakeSprite(body, "Picture", "", {0.9f, 0.9f}, Color::White(), kPieceOrder);
        texture->frontRenderer = MakeSprite(body, "Overlay", "", {0.9f, 0.9f}, Color::White(), kOverlayOrder);
        tile->normalColor = Color::FromHex(0xfffaf0);
        tile->specialColor = Color::FromHex(0xffc107);
        // The tile view knows nothing of renderers; it hands picture, overlay and crop to this
        // hook, and the texture view puts them on the two sprites made above.
        tile->actionSetView.Bind(
            [texture](Sprite* tex, Sprite* front, Rect crop) { texture->Setup(tex, front, crop); });
        Label* number = MakeWorldLabel(body, "Number", 30, Color::White(), kNumberOrder);
        number->outline = true;
        number->outlineColor = Color{0, 0, 0, 0.7f};
        number->Owner().GetTransform().SetLocalPosition({-0.28f, 0.28f, 0});
        tile->numberView = &number->Owner();
        tile->numberView->SetActive(false);  // until the player asks for the numbers
        tile->actionSetText.Bind([number](const std::string& text) { number->SetText(text); });
        auto* animator = body->AddComponent<Animator>();
        // The clip has a scale track alone, from 0.2 to full size in 0.18 seconds; no colour or
        // transparency changes.
        TweenClip fade{.name = "FadeIn", .duration = 0.18f};
        fade.tracks.push_back(
            {.property = TweenProperty::Scale, .from = Vector3::One() * 0.2f, .to = Vector3::One()});
        animator->AddClip(fade);
        // The first name is the trigger, the second the clip. They happen to be equal, but
        // renaming either one has to be matched here.
        animator->MapTrigger("FadeIn", "FadeIn");
        tile->anim = animator;
        root->AddComponent<Slide::BoardView::TileTapInput>()->tile = tile;
        return root;
    });
}

// One cell of the empty board: a translucent face at order 0, so that the piece frames at order 1
// are drawn over it.
const Template& SquareTemplate() {
    return AssetRegistry::Create<Template>("SlideSquare", [] {
        auto root = GameObject::Create("Square");
        root->AddComponent<BgCellView>();
        MakeSprite(root.get(), "Face", "pictures/ui/rounded_square.png", {0.94f, 0.94f},
                   Color{1, 1, 1, 0.35f}, 0);
        return root;
    });
}

// The menu after a prize: another game, or back to the board.
Popup* BuildSolvedMenu(GameObject* canvas, std::function<void()> newGame) {
    // newGame is supplied by the caller, which knows the board; the menu itself only closes and
    // calls it. The popup is returned so that BuildSlide can hand it to the game view.
    PopupFrame frame = MakePopupFrame(canvas, "PopupMenu", Text("slide.solved"), {560, 400});
    auto* popup = frame.root->AddComponent<Slide::Popups::PopupMenu>();
    MakeButton(frame.panel, "SolvedNewGame", "pictures/ui/button_green.png", Text("minigame.new_game"),
               {{0.5f, 0}, {0, 160}, {340, 84}}, [popup, newGame] {
                   // Closed first, so the menu is already on its way out when the new board
                   // starts.
                   popup->Close();
                   newGame();
               });
    GameControllerInstance* controller = MiniGames().gameControllerInstance;
    // Posted to the main thread for the same reason as in MakeBackButton: leaving destroys the
    // menu whose click is still running.
    MakeButton(frame.panel, "SolvedBack", "pictures/ui/button_gray.png", Text("minigame.back"),
               {{0.5f, 0}, {0, 60}, {340, 84}},
               [controller] { MainThread::Post([controller] { controller->HideCurrentMiniGame(); }); });
    frame.root->SetActive(false);
    return popup;
}

// Runs onChanged when it becomes active and whenever one of the saved values changes.
class SavedValuesFollower : public Component {
public:
    // Not owned. The list and onChanged must be set before the component is enabled, since
    // OnEnable subscribes to what the list holds at that moment.
    std::vector<SavedDataIntObject*> values;
    Hook<> onChanged;

protected:
    void OnEnable() override {
        // Starting from an empty list keeps a second enabling from leaving two listeners on one
        // value, which would run onChanged twice for each change.
        _subscriptions.clear();
        for (SavedDataIntObject* value : values)
            _subscriptions.push_back(value->OnDataObjectChanged.Listen([this] { onChanged.Invoke(); }));
        // Runs once without waiting for a change, because the values may have moved while the
        // component was inactive and unsubscribed.
        onChanged.Invoke();
    }
    void OnDisable() override { _subscriptions.clear(); }

private:
    // Each listener captures this component, so its subscription is kept here and goes away with
    // it.
    std::vector<Subscription> _subscriptions;
};

// The controls that BuildSlide still has to wire after BuildControls returns. The other buttons
// get their handlers on creation and need no pointer.
struct Controls {
    Button* newGameButton = nullptr;
    Button* continueButton = nullptr;
    Label* sizeLabel = nullptr;
    Label* reward = nullptr;
};

// Fills the canvas with the puzzle's controls. view->boardView must already be set, as the board
// is read from it here and captured by the handlers. The buttons for size and picture don't touch
// the board: they go through saved values, and the follower in BuildSlide reacts to the change.
Controls BuildControls(GameObject* canvas, Slide::GameView::GameView* view, ChangeGridSizeHelper* sizes,
                       SavedDataIntObject* picture, TutorialView* tutorial) {
    Controls controls;
    Slide::BoardView::BoardView* board = view->boardView;
    controls.reward =
        MakeLabel(canvas, "Reward", "", {{0.5f, 1}, {0, -250}, {400, 50}}, 32, Color::FromHex(0xe8a317));
    controls.reward->outline = true;
    controls.reward->outlineColor = Color{0, 0, 0, 0.35f};

    // Height shared by the three parts of the size stepper: minus, the size text and plus.
    const float row = 330;
    MakeButton(canvas, "Smaller", "pictures/ui/button_blue.png", "-", {{0.5f, 0}, {-150, row}, {90, 76}},
               [sizes] { sizes->Change(-1); });
    controls.sizeLabel = MakeLabel(canvas, "Size", "", {{0.5f, 0}, {0, row}, {180, 70}}, 40, kBrown);
    MakeButton(canvas, "Bigger", "pictures/ui/button_blue.png", "+", {{0.5f, 0}, {150, row}, {90, 76}},
               [sizes] { sizes->Change(1); });

    controls.newGameButton =
        MakeButton(canvas, "NewGame", "pictures/ui/button_green.png", Text("minigame.new_game"),
                   {{0.5f, 0}, {-kPairedButtonX, 230}, kPairedButtonSize});
    // The order matters: the board is shuffled before play starts on it, and the hint comes last,
    // when there is a position to point into. The solved menu's New game repeats the same three
    // steps.
    controls.newGameButton->onClick.Bind([board, tutorial] {
        board->Shuffle();
        board->StartPlay();
        tutorial->ShowTutorial();
    });
    controls.continueButton =
        MakeButton(canvas, "Continue", "pictures/ui/button_orange.png", Text("minigame.continue"),
                   {{0.5f, 0}, {kPairedButtonX, 230}, kPairedButtonSize});
    // No shuffle here, since play resumes from the saved position, and no hint either.
    controls.continueButton->onClick.Bind([board] { board->StartPlayAtBackupData(); });

    // The value just grows; Picture wraps it, so after the last picture the first one comes again.
    MakeButton(canvas, "Picture", "pictures/ui/button_blue.png", Text("slide.picture"),
               {{0.5f, 0}, {-130, 130}, {240, 76}}, [picture] { picture->SetValue(picture->Value() + 1); });
    // The flag lives as long as the click handler that shares it. It starts false to match the
    // pieces, whose numbers are built inactive, so the first click shows them.
    auto numbersShown = std::make_shared<bool>(false);
    MakeButton(canvas, "Numbers", "pictures/ui/button_blue.png", Text("slide.numbers"),
               {{0.5f, 0}, {130, 130}, {240, 76}}, [board, numbersShown] {
                   *numbersShown = !*numbersShown;
                   for (auto* tile : board->Tiles()) tile->SetActiveNumber(*numbersShown);
               });
    return controls;
}

// Builds the whole puzzle under one root in dependency order: world parts, the game view that
// joins them, then the canvas with its controls and hooks. Nothing is laid out for a particular
// size here; that is done by refresh near the end, which runs when the canvas becomes active.
std::unique_ptr<GameObject> BuildSlide() {
    GameServices& services = Services();
    MiniGameServices& shared = MiniGames();
    // A missing section gives an empty object, so every value read from it below falls back to its
    // default.
    const Json content = ReadContent("minigames.json").value("slide", Json::object());
    auto root = GameObject::Create("SlidePuzzle");
    root->AddComponent<SlideGame>();
    // The board and the saved-board status view below both point to this one store, so Continue
    // reflects the same saved data the board works with.
    auto& data = AssetRegistry::Create<SlideGameDataStore>("SlideGameDataStore");
    data.dataStore = services.store;

    auto* camera = MakeMiniGameCamera<MiniGameCamera::CameraView>(root.get(), Color::FromHex(0x5fbfb5));
    camera->padding = 0.6f;
    camera->offset = {0, -0.2f};
    auto* background =
        camera->Owner().CreateChild("Background")->AddComponent<Slide::BackgroundView::BackgroundView>();
    background->spriteRenderer =
        MakeSprite(&background->Owner(), "Picture", "pictures/backgrounds/lagoon.png", {5.4f, 9.6f},
                   Color::White(), -50);
    // One unit nearer to the camera than the plain backdrop at 10, and drawn over it as well, at
    // order -50 against -100. Being a child of the camera node, it moves with the camera.
    background->Owner().GetTransform().SetLocalPosition({0, 0, 9});

    GameObject* boardNode = root->CreateChild("Board");
    auto* board = boardNode->AddComponent<Slide::BoardView::BoardView>();
    board->tileViewTemplate = &PieceTemplate();
    board->popSoundFadeInPlayerEvent = services.popSoundFadeInPlayerEvent;
    board->slideGameDataStore = &data;
    board->tileMoveTime = content.value("tileMoveTime", 0.12f);

    GameObject* backdropNode = root->CreateChild("BoardBackground");
    auto* backdrop = backdropNode->AddComponent<Merge2048::BoardBgView::BoardBackgroundView>();
    // Centred on (0.5, 0.5) with a side of 1.03, the frame spans -0.015 to 1.015: a thin margin
    // around the unit square that starts at the node's origin.
    MakeSprite(backdropNode, "Frame", "pictures/ui/rounded_square.png", {1.03f, 1.03f},
               Color::FromHex(0x2f6f6a), 0)
        ->Owner()
        .GetTransform()
        .SetLocalPosition({0.5f, 0.5f, 0});
    backdrop->bgCellView = &SquareTemplate();
    // The cells hang under a node of their own next to the backdrop, so that a scale or move of
    // the backdrop's node doesn't reach them.
    backdrop->cellParent = root->CreateChild("Squares");

    GameObject* previewNode = root->CreateChild("FullImage");
    auto* preview = previewNode->AddComponent<FullImageView>();
    preview->tileTextureView = previewNode->AddComponent<TileTextureView>();
    preview->tileTextureView->targetRenderer =
        MakeSprite(previewNode, "Picture", "", {1, 1}, Color::White(), kPieceOrder);
    // A side of 1.08 behind a picture of side 1 leaves a border of 0.04 all round, in proportion
    // to whatever scale the node gets.
    MakeSprite(previewNode, "Frame", "pictures/ui/rounded_square.png", {1.08f, 1.08f}, Color::White(),
               kFrameOrder - 1);

    auto* view = root->AddComponent<Slide::GameView::GameView>();
    // Has to be set before BuildControls, which takes the board from the view.
    view->boardView = board;
    view->fullImageView = preview;
    view->cameraView = camera;
    view->boardBackgroundView = backdrop;
    view->fullImageBoxSize = 1.6f;
    view->fullImageSpace = 0.4f;
    view->popupGiftHelper = shared.popupGiftHelper;
    view->rewardConfig = shared.slideReward;
    AdsController* adverts = services.adsController;
    // The adverts controller may be null; the hook then does nothing and the game goes on.
    view->actionShowInterstitial.Bind([adverts] {
        if (adverts) adverts->ShowInterstitial();
    });

    auto* tutorial = root->AddComponent<TutorialView>();
    tutorial->boardView = board;
    tutorial->hint =
        &MakeSprite(root.get(), "Hint", "pictures/ui/ring.png", {1, 1}, Color::FromHex(0xffc107), kHintOrder)
             ->Owner();
    // Hidden until a New game button asks for the tutorial; the hook below hides it again as soon
    // as a piece starts to move.
    tutorial->hint->SetActive(false);
    board->onTileStartMove.Bind([tutorial] { tutorial->HideTutorial(); });

    GameObject* canvas = MakeMiniGameCanvas(root.get());
    MakeTitle(canvas, Text("minigame.slide"));
    MakeBackButton(canvas);
    auto* sizes = canvas->AddComponent<ChangeGridSizeHelper>();
    sizes->target = shared.slideGridSize;
    // Limits for the size stepper: 3 to 6 unless the content says otherwise.
    sizes->minSize = content.value("minSize", 3);
    sizes->maxSize = content.value("maxSize", 6);
    Controls controls = BuildControls(canvas, view, sizes, shared.slidePicture, tutorial);

    auto* rewardView = canvas->AddComponent<RewardView>();
    // The same saved size the stepper changes, so the prize shown follows the chosen difficulty.
    rewardView->diffObject = shared.slideGridSize;
    rewardView->rewardConfig = shared.slideReward;
    Label* rewardLabel = controls.reward;
    std::string prize = Text("slide.prize");
    // The translated sentence is fetched once and kept in the handler; only the reward text put
    // into it changes.
    rewardView->onRewardChanged.Bind(
        [rewardLabel, prize](const std::string& text) { rewardLabel->SetText(FormatText(prize, {text})); });

    auto* status = canvas->AddComponent<SavedBoardStatusView>();
    status->data = &data;
    // New game stands beside Continue, or alone in the middle.
    GameObject* continueButton = &controls.continueButton->Owner();
    RectTransform* newGame = controls.newGameButton->Owner().GetComponent<RectTransform>();
    // Kept as a named lambda because two hooks need it: the status check that finds a saved board,
    // and a finished slide.
    auto showBoth = [continueButton, newGame] {
        continueButton->SetActive(true);
        newGame->anchoredPosition.x = -kPairedButtonX;
    };
    status->onHaveExistData.Bind(showBoth);
    // Without a saved board Continue goes away and New game moves from x -155 to 0. showBoth must
    // undo both steps, so the two have to be changed together.
    status->onHaveNotExistData.Bind([continueButton, newGame] {
        continueButton->SetActive(false);
        newGame->anchoredPosition.x = 0;
    });

    Popup* solvedMenu = BuildSolvedMenu(canvas, [board, tutorial] {
        board->Shuffle();
        board->StartPlay();
        tutorial->ShowTutorial();
    });
    view->popupMenu = solvedMenu;
    // Paying out and the solved menu belong to the view, so the board just reports the win to it.
    board->onWin.Bind([view] { view->TriggerWin(); });
    // The board is saved just after this hook, so a check here would miss the first slide's board;
    // a slide that solves it is followed by onWin, after the saved board is removed.
    board->onTileMoved.Bind(showBoth);
    // By now the saved board is gone, so the check finds none and leaves New game alone in the
    // middle.
    board->onWin.Bind([status, board] { status->CheckExistData(board->GridSize()); });
    AnalyticController* analytics = services.analytics;
    // The grid size is part of the event name: a 4 x 4 board logs start_slide_game_4, and its win
    // complete_slide_game_4.
    board->onStartPlayWithGridSize.Bind(
        [analytics](int n) { analytics->LogEvent("start_slide_game_" + std::to_string(n)); });
    board->onWinWithGridSize.Bind(
        [analytics](int n) { analytics->LogEvent("complete_slide_game_" + std::to_string(n)); });

    // The saved size sets the board up, with its saved board when there is one.
    SavedDataIntObject* gridSize = shared.slideGridSize;
    SavedDataIntObject* pictureIndex = shared.slidePicture;
    Label* sizeLabel = controls.sizeLabel;
    // Loaded once, as the overlay is the same for every picture; the picture itself is looked up
    // again on each refresh.
    Sprite* overlay =
        Sprite::Load("pictures/puzzles/" + content.value("overlay", std::string("piece_overlay")) + ".png");
    // Brings everything in line with the two saved values. It runs for a change of either one, so
    // choosing another picture also sets the board up again at the same size. Both textures are
    // put on the view before the size call, and the background takes the camera after it, so the
    // order of these calls should be kept.
    auto refresh = [view, status, gridSize, pictureIndex, sizeLabel, background, camera, overlay] {
        int n = gridSize->Value();
        view->texture = Picture(pictureIndex->Value());
        view->frontTexture = overlay;
        view->ChangeSizeAndTryRestoreBackup(n);
        background->Setup(camera->GetCamera());
        // The saved board belongs to a size, so Continue has to be checked again for the new one.
        status->CheckExistData(n);
        sizeLabel->SetText(std::to_string(n) + " x " + std::to_string(n));
    };
    // Placed on the canvas so that it is enabled together with it, and stops listening when the
    // canvas is switched off.
    auto* follow = canvas->AddComponent<SavedValuesFollower>();
    follow->values = {gridSize, pictureIndex};
    follow->onChanged.Bind(refresh);

    // Must stay last: becoming active lets the follower run refresh, which uses the view, the
    // status hooks and the size label, all wired above.
    canvas->SetActive(true);
    return root;
}

}  // namespace

const Template& SlideTemplate() {
    return AssetRegistry::Create<Template>("SlidePuzzle", [] { return BuildSlide(); });
}

}  // namespace ly::game
