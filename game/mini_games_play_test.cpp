// The mini-games as a player meets them, headless: each opened from its button over the board,
// played, and closed back to the board with its tiles and controls as they were.

#include <gtest/gtest.h>

#include <deque>
#include <unordered_map>

#include "connect/challenge/time_challenge_area.h"
#include "connect/controller/game_controller.h"
#include "foundation/saved/saved_data_objects.h"
#include "game/game_session_fixture.h"
#include "minigames/fiveinarow/caro_calculator.h"
#include "minigames/fiveinarow/caro_game_view.h"
#include "minigames/fiveinarow/caro_scoring.h"
#include "minigames/merge2048/merge2048_mini_game.h"
#include "minigames/slide/slide_views.h"
#include "platform/engine.h"
#include "platform/keyboard.h"

namespace ly::game {
namespace {

// Plays the mini-games through a headless host: taps, drags and arrow keys go in, and scene
// objects, gold and saved data are read back. The session type opens a mini-game from the list and
// hands back the view a test works with. Pure helpers turn a board into numbers and search for the
// moves, then others turn cells into screen points to tap or drag to. Gold is read before the play
// whose payout is checked, and time is stepped by hand before results are read. Two tests check
// that the boards and buttons fit in the window shapes, and two that the time challenge gives way
// to an open mini-game.
struct MiniGameSession : Session {
    using Session::Session;
    // Goes through the registry's instance asset at each call, so no controller pointer is kept by
    // the session.
    GameController* Controller() {
        return AssetRegistry::Find<GameControllerInstance>("GameControllerInstance")->Instance();
    }
    // Taps through the list, then searches the open mini-game's own scene object for a component
    // of type T. It needs the board to be reached and no mini-game to be open; callers check the
    // pointer, or go on to use it.
    template <typename T>
    T* Open(const std::string& button) {
        TapObject("MiniGames");
        TapObject(button);
        GameObject* root = &Controller()->CurrentMiniGame()->SceneObject();
        return root->GetComponentInChildren<T>();
    }
    // Closes the prize popup the plain way and lets its coins land.
    void Collect() {
        // Either button closes the popup, so the wait accepts both and the tap prefers NoThanks
        // when it is there. A failed wait returns from Collect alone, and the calling test goes
        // on.
        ASSERT_TRUE(host.StepUntil(
            [] { return FindShown("NoThanks") != nullptr || FindShown("Collect") != nullptr; }, 600));
        TapObject(FindShown("NoThanks") ? "NoThanks" : "Collect");
        // The payout is compared right after Collect returns, so the coins need this time to be
        // counted.
        host.StepSeconds(3);
    }
};

// The sliding puzzle's board as numbers in cell order (0 for the empty cell).
std::vector<int> SlideBoard(Slide::BoardView::BoardView& board) {
    int n = board.GridSize();
    // Starting from zeros is what marks the gap: no tile writes to its cell, so it keeps its 0.
    std::vector<int> cells(static_cast<std::size_t>(n * n), 0);
    for (auto* tile : board.Tiles())
        cells[static_cast<std::size_t>(slide::IndexOf(tile->GridPosition(), n))] = tile->Number();
    return cells;
}

// The cells to tap, in order, to solve a board (breadth first over single slides).
std::vector<Vector2Int> SolveSlide(std::vector<int> start, int n) {
    // Packs a board into one number, base 17, to serve as a map key: the cells 1, 2, 0 would give
    // (1 * 17 + 2) * 17 + 0 = 323. The base is above the largest tile number of a 4 x 4 board, 15.
    auto key = [](const std::vector<int>& b) {
        std::uint64_t k = 0;
        for (int v : b) k = k * 17 + static_cast<std::uint64_t>(v);
        return k;
    };
    std::vector<int> solved(start.size());
    // Stops one short of the end, so the last cell keeps its 0: on a 3 x 3 board the goal is 1 to
    // 8 and then the gap.
    for (std::size_t i = 0; i + 1 < solved.size(); ++i) solved[i] = static_cast<int>(i) + 1;
    // Maps a board's key to the key it was reached from and the cell tapped to get there. The
    // start has -1 as its cell, which is where the walk back ends.
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, int>> from{{key(start), {0, -1}}};
    std::unordered_map<std::uint64_t, std::vector<int>> boards{{key(start), start}};
    std::deque<std::vector<int>> queue{start};
    // The search ends as soon as the goal has been reached. A start that is already solved skips
    // the loop and gives no taps. If the queue ran dry first, the lookup of the goal below would
    // throw, so the start has to be solvable.
    while (!queue.empty() && !from.count(key(solved))) {
        std::vector<int> b = queue.front();
        queue.pop_front();
        int blank = static_cast<int>(std::find(b.begin(), b.end(), 0) - b.begin());
        Vector2Int e = slide::CellOf(blank, n);
        for (Vector2Int d : {Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            Vector2Int q = e + d;
            // Drops neighbours beyond the edge before they become an index; at x = n the index
            // would otherwise name a cell of another line.
            if (q.x < 0 || q.y < 0 || q.x >= n || q.y >= n) continue;
            // A slide swaps the gap with the tile next to it. The cell recorded for the tap is the
            // tile's, q, since the player taps the tile and not the gap.
            std::vector<int> next = b;
            std::swap(next[static_cast<std::size_t>(blank)],
                      next[static_cast<std::size_t>(slide::IndexOf(q, n))]);
            // The insertion fails for a board met before, so the first way found to a board stays.
            // As breadth first reaches boards in order of distance, that way is also a shortest
            // one.
            if (from.emplace(key(next), std::pair{key(b), slide::IndexOf(q, n)}).second) {
                boards[key(next)] = next;
                queue.push_back(next);
            }
        }
    }
    std::vector<Vector2Int> taps;
    // Walks from the goal back to the start. The taps come out last first, so each goes in at the
    // front to leave them in playing order.
    for (std::uint64_t k = key(solved); from.at(k).second >= 0; k = from.at(k).first)
        taps.insert(taps.begin(), slide::CellOf(from.at(k).second, n));
    return taps;
}

// Plans the whole solution from the board as it stands, then plays it. Nothing else may move a
// tile meanwhile, because the later taps count on the earlier slides. The board must be in play,
// and few enough slides from solved for the search to be quick.
void SolveByTaps(MiniGameSession& game, Slide::BoardView::BoardView& board, Camera& camera) {
    for (Vector2Int cell : SolveSlide(SlideBoard(board), board.GridSize())) {
        // A cell's coordinates are the board's local units, so its transform gives the world
        // point, and the mini-game's camera the pixel to tap.
        Vector3 world = board.GetTransform().TransformPoint({float(cell.x), float(cell.y), 0});
        game.host.Tap(camera.WorldToScreenPoint(world).XY());
        // Gives the slide time to run before the next tap, which is aimed at the place the gap has
        // just left.
        game.host.StepSeconds(0.3);
    }
}

// The number of tiles is taken before the mini-game opens and compared at the end, so a board that
// came back with tiles lost or added would fail, not just an empty one.
TEST(MiniGamesPlayTest, TwentyFortyEightOpensOverThePausedBoardAndClosesBackToIt) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    const std::size_t tiles = game.Tiles().size();
    ASSERT_GT(tiles, 0u);

    game.TapObject("MiniGames");
    game.TapObject("Play2048");
    auto* merge = dynamic_cast<Merge2048MiniGame*>(game.Controller()->CurrentMiniGame());
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(game.Tiles().empty()) << "the board's tiles are hidden";
    for (const char* button : {"MiniGames", "OpenLeaderboard", "YardEntryCanvas"})
        EXPECT_EQ(FindShown(button), nullptr) << "the main game's buttons are hidden: " << button;
    EXPECT_EQ(FindShown("HelpHint"), nullptr) << "and so are the help buttons";
    game.TapObject("MenuNewGame");  // the menu over the new board

    const double gold = Services().gold->Value();
    // Eighty presses that alternate two directions bring about merges without reading the board.
    // How many merges come is left open, so the check asks for more gold and not for an exact sum.
    for (int i = 0; i < 40; ++i) {
        for (Vector2Int dir : {Vector2Int{-1, 0}, {0, -1}}) {
            ArrowKeys::Press(dir);
            game.host.StepSeconds(0.3);
        }
    }
    game.host.StepSeconds(2);
    EXPECT_GT(Services().gold->Value(), gold) << "merges paid gold";

    game.TapObject("Back");
    EXPECT_EQ(game.Controller()->CurrentMiniGame(), nullptr);
    // The mini-game is gone at once after Back, while the board's tiles get a second to return
    // before they are counted.
    game.host.StepSeconds(1);
    EXPECT_EQ(game.Tiles().size(), tiles);
    for (const char* button : {"MiniGames", "OpenLeaderboard", "YardEntryCanvas", "HelpHint"})
        EXPECT_NE(FindShown(button), nullptr) << button;
}

TEST(MiniGamesPlayTest, TheSlidingPuzzleIsSolvedAtTwoSizesAndPaysItsPrize) {
    // Declared outside the block so that the directory outlives the first session. The block's end
    // destroys that session before the second one opens the same data, as a restart of the app
    // would.
    KeptDataDir data;
    {
        MiniGameSession game(data.path.string());
        game.StartAndReachTheBoard();
        auto* board = game.Open<Slide::BoardView::BoardView>("PlaySlide");
        ASSERT_NE(board, nullptr);
        // The game view sits on the parent of the board's object; it is reached from the board for
        // its texture and its camera.
        auto* view = board->Owner().Parent()->GetComponent<Slide::GameView::GameView>();
        EXPECT_EQ(board->GridSize(), 3);
        game.TapObject("NewGame");
        game.host.StepSeconds(1);
        EXPECT_TRUE(board->Playing());
        for (auto* tile : board->Tiles()) {
            GameObject* overlay = FindShownIn(tile->Owner(), "Overlay");
            ASSERT_NE(overlay, nullptr) << "every piece shows the overlay";
            EXPECT_EQ(overlay->GetComponent<SpriteRenderer>()->sprite, view->frontTexture);
        }
        // Without this check the comparison above would also pass if the sprites and the texture
        // were all null.
        ASSERT_NE(view->frontTexture, nullptr);
        const double gold = Services().gold->Value();
        SolveByTaps(game, *board, *view->cameraView->GetCamera());
        EXPECT_TRUE(board->IsSolved());
        game.Collect();
        EXPECT_DOUBLE_EQ(Services().gold->Value(), gold + 90) << "10 x 3^2";
        EXPECT_EQ(SlideGameDataStore().GetBackupKey(3), "BackupSlidePuzzleSize:3");

        // A 4 x 4 game left unfinished: a few slides from the solved board, saved as it goes.
        game.TapObject("SolvedBack");
        game.host.StepSeconds(0.5);
        board = game.Open<Slide::BoardView::BoardView>("PlaySlide");
        game.TapObject("Bigger");
        ASSERT_EQ(board->GridSize(), 4);
        board->StartPlay();
        game.host.StepSeconds(1);
        // Five presses leave the solution at most five slides away. That matters after the
        // restart, when SolveSlide has to search this 4 x 4 board: from a well-mixed one, breadth
        // first could run through a vast number of boards.
        for (Vector2Int dir : {Vector2Int{1, 0}, {0, -1}, {1, 0}, {0, -1}, {-1, 0}}) {
            ArrowKeys::Press(dir);
            game.host.StepSeconds(0.3);
        }
        EXPECT_FALSE(board->IsSolved());
        game.host.Pause();  // the app goes to the background: the store is written
        game.host.Step();
    }
    MiniGameSession game(data.path.string());
    game.StartAndReachTheBoard();
    auto* board = game.Open<Slide::BoardView::BoardView>("PlaySlide");
    auto* view = board->Owner().Parent()->GetComponent<Slide::GameView::GameView>();
    EXPECT_EQ(board->GridSize(), 4) << "the saved size";
    EXPECT_FALSE(board->IsSolved()) << "the saved board of that size is shown";
    // Continue takes up the saved board, which is known to be a few slides from solved. A new game
    // here would give SolveByTaps a board with no such bound.
    game.TapObject("Continue");
    game.host.StepSeconds(1);
    const double gold = Services().gold->Value();
    SolveByTaps(game, *board, *view->cameraView->GetCamera());
    game.Collect();
    EXPECT_DOUBLE_EQ(Services().gold->Value(), gold + 160) << "10 x 4^2";
}

// With no unfinished board, New game stands alone in the middle; from the first slide on, the
// board is saved and Continue shows beside it, the pair centred; a solved board leaves New game
// alone again.
TEST(MiniGamesPlayTest, TheSlidePuzzlesNewGameIsCentredWhenItStandsAlone) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    auto* board = game.Open<Slide::BoardView::BoardView>("PlaySlide");
    ASSERT_NE(board, nullptr);
    Camera& camera =
        *board->Owner().Parent()->GetComponent<Slide::GameView::GameView>()->cameraView->GetCamera();
    const float middle = Screen::Width() / 2.f;
    // Used before the first slide and after the solution, so both states are held to the same
    // rule: no Continue, and New game's centre within a pixel of the window's middle.
    auto expectNewGameAlone = [middle] {
        EXPECT_EQ(FindShown("Continue"), nullptr);
        EXPECT_NEAR(UiSpaceOf(*FindShown("NewGame")).ScreenBounds().Center().x, middle, 1);
    };
    expectNewGameAlone();

    game.TapObject("NewGame");
    game.host.StepSeconds(1);  // the pieces fade in
    // The board names a tile that can move, so the test needs no knowledge of the layout to make
    // its first slide.
    const Vector2Int movable = board->GetAMovableTile()->GridPosition();
    const Vector3 world = board->GetTransform().TransformPoint({float(movable.x), float(movable.y), 0});
    game.host.Tap(camera.WorldToScreenPoint(world).XY());
    game.host.StepSeconds(0.5);
    ASSERT_NE(FindShown("Continue"), nullptr) << "after the first slide";
    const Rect newGame = UiSpaceOf(*FindShown("NewGame")).ScreenBounds();
    const Rect resume = UiSpaceOf(*FindShown("Continue")).ScreenBounds();
    // New game ends left of where Continue begins, and the mean of the two centres is the window's
    // middle: with a middle of 540, centres at 400 and 680 pass.
    EXPECT_LT(newGame.x + newGame.width, resume.x);
    EXPECT_NEAR((newGame.Center().x + resume.Center().x) / 2, middle, 1);

    // The board is read afresh here, so the slide made above is already part of the start
    // position.
    SolveByTaps(game, *board, camera);
    ASSERT_TRUE(board->IsSolved());
    expectNewGameAlone();
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x = 0 to 10
// and one that begins at x = 10 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where the named parts of a mini-game's board show on the screen, together.
Rect BoardOnScreen(GameObject& root, const std::vector<const char*>& parts) {
    Camera& camera = *root.GetComponentInChildren<Camera>();
    // The bounds start inside out, so the first sprite sets all four sides and later ones can only
    // widen them.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const char* part : parts)
        for (SpriteRenderer* sprite : FindShownIn(root, part)->GetComponentsInChildren<SpriteRenderer>()) {
            const Rect world = sprite->WorldBounds();
            // Two opposite corners are enough for an upright rectangle as long as the camera is
            // not turned; the depth is taken as 0 for both.
            const Vector3 low = camera.WorldToScreenPoint({world.x, world.y, 0});
            const Vector3 high =
                camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
            left = std::min(left, low.x);
            bottom = std::min(bottom, low.y);
            right = std::max(right, high.x);
            top = std::max(top, high.y);
        }
    return {left, bottom, right - left, top - bottom};
}

// Each mini-game's board lies inside the window and clear of its buttons and words, and of the gold
// and level panels above it, in every window shape.
TEST(MiniGamesPlayTest, EachMiniGamesBoardStaysClearOfItsControlsInEveryWindowShape) {
    // One row per mini-game: the button that opens it, the objects that together make up its
    // board, and the tap that clears whatever covers the board at first. A null tap means that
    // nothing has to be cleared.
    struct MiniGame {
        const char* button;
        std::vector<const char*> board;
        const char* startTap;  // what the player taps first: the menu or the tutorial, if any
    };
    const MiniGame games[] = {{"Play2048", {"BoardBackground"}, "MenuNewGame"},
                              {"PlaySlide", {"BoardBackground", "FullImage"}, nullptr},
                              {"PlayFiveInARow", {"Border"}, "TutorialPlay"}};
    ForEachWindowShape([&](Vector2 size) {
        for (const MiniGame& mini : games) {
            SCOPED_TRACE(mini.button);
            // A new session for each pair of shape and mini-game, so neither layout nor progress
            // carries over from the one before.
            MiniGameSession game({}, size);
            game.StartAndReachTheBoard();
            game.TapObject("MiniGames");
            game.TapObject(mini.button);
            if (mini.startTap) game.TapObject(mini.startTap);
            GameObject& root = game.Controller()->CurrentMiniGame()->SceneObject();
            const Rect board = BoardOnScreen(root, mini.board);
            EXPECT_GE(board.x, 0);
            EXPECT_LE(board.x + board.width, size.x);
            // The two panels are looked up by name in the whole scene, as they are not gathered
            // from the mini-game's canvas. One that is not shown comes back null and is caught in
            // the loop below.
            std::vector<GameObject*> controls = {FindShown("GoldPanel"), FindShown("LevelPanel")};
            GameObject* canvas = &root.GetComponentInChildren<Canvas>()->Owner();
            // Takes the parts under a button as well as the button itself, since a caption or icon
            // may reach beyond the button's own rectangle. A label inside a button can be listed
            // twice, which costs only a repeated check.
            for (Button* button : canvas->GetComponentsInChildren<Button>())
                for (RectTransform* part : button->Owner().GetComponentsInChildren<RectTransform>())
                    controls.push_back(&part->Owner());
            for (Label* label : canvas->GetComponentsInChildren<Label>()) controls.push_back(&label->Owner());
            // Guards against an empty pass: with the two panels alone, or a canvas that yielded
            // next to nothing, the overlap loop would have little to fail on.
            ASSERT_GT(controls.size(), 6u);
            for (GameObject* control : controls) {
                // A failed ASSERT returns from the lambda, not from the test, so the remaining
                // mini-games of this window shape are skipped.
                ASSERT_NE(control, nullptr);
                EXPECT_FALSE(Overlap(board, UiSpaceOf(*control).ScreenBounds())) << control->Name();
            }
        }
    });
}

// The button that lists the mini-games, its caption and the open list lie inside the window, whatever
// its shape.
TEST(MiniGamesPlayTest, TheMiniGamesButtonAndItsListStayInsideTheWindow) {
    ForEachWindowShape([&](Vector2 size) {
        MiniGameSession game({}, size);
        game.StartAndReachTheBoard();
        game.TapObject("MiniGames");
        GameObject* button = FindShown("MiniGames");
        ASSERT_NE(button, nullptr);
        for (const char* name : {"MiniGames", "Caption", "PopupMiniGames", "Play2048", "PlaySlide",
                                 "PlayFiveInARow", "CloseMiniGames"}) {
            GameObject* object =
                std::string(name) == "Caption" ? FindShownIn(*button, name) : FindShown(name);
            ASSERT_NE(object, nullptr) << name;
            const Rect bounds = UiSpaceOf(*object).ScreenBounds();
            EXPECT_GE(bounds.x, 0) << name;
            EXPECT_GE(bounds.y, 0) << name;
            EXPECT_LE(bounds.x + bounds.width, size.x) << name;
            EXPECT_LE(bounds.y + bounds.height, size.y) << name;
        }
    });
}

// The challenge offered on a board at its first level, as a new board there offers it.
TimeChallengeArea* OfferTheChallenge(MiniGameSession& game) {
    // The level has to be set before the area is told of the board below, so that the offer is
    // decided at that level. The board itself is the one already in play, passed as if just
    // generated. The result may be null, which callers check.
    Services().levelIndex->SetValue(5);
    TimeChallengeArea* area =
        AssetRegistry::Find<TimeChallengeAreaInstance>("TimeChallengeAreaInstance")->Instance();
    if (area) area->OnBoardGenerate(game.Board());
    return area;
}

// A challenge under way: the clock stands while the mini-game list or a mini-game is open over the
// board, and runs on once the player is back.
TEST(MiniGamesPlayTest, TheChallengeClockWaitsWhileTheMiniGamesAreOpen) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    TimeChallengeArea* area = OfferTheChallenge(game);
    ASSERT_NE(area, nullptr);
    game.TapObject("Challenge");
    game.TapObject("Start");
    ASSERT_EQ(area->ShowingMode(), ShowingModeEnum::Progress);
    TimeProgress* clock = area->timeProgress;
    // Lets the clock run a little first, so the time noted below is that of a challenge already
    // under way.
    game.host.StepSeconds(2);

    float left = clock->Time();
    game.TapObject("MiniGames");
    game.host.StepSeconds(3);
    // A running clock would be three seconds lower by now, far outside the tolerance.
    EXPECT_NEAR(clock->Time(), left, 0.05) << "the list of mini-games is open";
    EXPECT_TRUE(game.Tiles().empty()) << "the board waits under the list";
    game.TapObject("Play2048");
    game.TapObject("MenuNewGame");
    game.host.StepSeconds(5);
    // Still compared with the time noted before the list opened, so the check covers both waits,
    // eight seconds and more, and the passage from list to mini-game.
    EXPECT_NEAR(clock->Time(), left, 0.05) << "a mini-game is open";
    EXPECT_FALSE(clock->Owner().ActiveSelf()) << "the bar is hidden while it waits";

    game.TapObject("Back");
    ASSERT_EQ(game.Controller()->CurrentMiniGame(), nullptr);
    EXPECT_EQ(area->ShowingMode(), ShowingModeEnum::Progress);
    EXPECT_FALSE(game.Tiles().empty());
    // Noted again, because the clock may already have run for some frames since Back was tapped.
    left = clock->Time();
    game.host.StepSeconds(2);
    EXPECT_NEAR(clock->Time(), left - 2, 0.1) << "the clock runs again";
}

TEST(MiniGamesPlayTest, TheChallengesPointerGoesWithItsButtonWhileAMiniGameIsOpen) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    TimeChallengeArea* area = OfferTheChallenge(game);
    ASSERT_NE(area, nullptr);
    // The checks ask whether the pointer is active in the hierarchy, so it counts as hidden too
    // when an object above it is switched off.
    GameObject* pointer = area->tutorialView;
    ASSERT_TRUE(pointer->ActiveInHierarchy()) << "a new player is shown the challenge";
    game.TapObject("MiniGames");
    game.TapObject("Play2048");
    game.host.StepSeconds(1);
    EXPECT_FALSE(pointer->ActiveInHierarchy()) << "the hand stays off the mini-game";
    game.TapObject("MenuNewGame");
    game.TapObject("Back");
    EXPECT_TRUE(pointer->ActiveInHierarchy()) << "and comes back with the board";
}

// The player: the computer's own deepest search, playing O.
Vector2Int PlayerMove(const caro::CellMap& map, std::uint32_t seed) {
    // A new search for each move, seeded by the caller with the turn's number, so the player's
    // side does not draw on a clock or on earlier moves.
    caro::CaroCalculator search(map, caro::Difficult::Insane, seed);
    caro::MoveResult move = search.GetNextMove(caro::CellType::O);
    // The cast is to a reference, so a result that carries no position throws instead of giving a
    // made-up cell.
    return dynamic_cast<caro::PositionMoveStatus&>(*move).Position;
}

// Plays stones by dragging, as a finger would. It borrows the session and the view, so it must not
// be used once the mini-game is closed.
struct CaroPlay {
    MiniGameSession& game;
    Caro::GameView::GameView* view;

    Vector2 ScreenOf(Vector3 world) { return view->cameraView->GetCamera()->WorldToScreenPoint(world).XY(); }
    // Drags the tray's stone to `cell`, letting the stone (which floats over the finger) settle first.
    void Drop(Vector2Int cell) {
        // The drag starts from the tray's first stone, wherever it lies at that moment.
        auto* drag = view->iconTrayView->dragIconViews.front();
        Vector2 grab = ScreenOf(drag->GetTransform().Position());
        Vector2 target = ScreenOf(view->GetTransform().TransformPoint({float(cell.x), float(cell.y), 0}));
        // The gap between finger and stone is a share of the screen's height: a share of 0.1 on a
        // screen 1920 high is 192 pixels. The finger therefore aims that much below the cell, and
        // the stone above it comes down on the cell.
        float raise = drag->spaceWithFinger * static_cast<float>(Screen::Height());
        game.host.FingerDown(grab);
        game.host.Step();
        // Ten even steps, from a tenth of the way to the whole of it, so the last one ends exactly
        // on the aimed point where the finger is lifted.
        for (int i = 1; i <= 10; ++i) {
            game.host.FingerMove(grab + (target - Vector2{0, raise} - grab) * (i / 10.f));
            game.host.Step();
        }
        game.host.StepSeconds(0.6);
        game.host.FingerUp(target - Vector2{0, raise});
        game.host.Step();
        // Waits until the player may move again or the tray is gone. The second half is needed for
        // the stone that ends the game, after which no turn comes back. A failure here leaves Drop
        // alone, not the test.
        ASSERT_TRUE(game.host.StepUntil(
            [this] { return view->UserControl() || !view->iconTrayView->Owner().ActiveSelf(); }, 600));
    }
    // Counts the stones of both sides.
    int Stones() { return static_cast<int>(view->boardView->ListCells().size()); }
};

TEST(MiniGamesPlayTest, FiveInARowIsWonWithItsPrizeAndLostWithoutOne) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    auto* view = game.Open<Caro::GameView::GameView>("PlayFiveInARow");
    ASSERT_NE(view, nullptr);
    game.TapObject("TutorialPlay");
    EXPECT_TRUE(view->UserControl());
    CaroPlay play{game, view};
    game.TapObject("Normal");
    EXPECT_EQ(view->difficult, caro::Difficult::Normal);

    const double gold = Services().gold->Value();
    // The tray is hidden once the game is over, which ends the loop; the cap on turns keeps a game
    // that does not finish from running on.
    for (int turn = 0; turn < 85 && view->iconTrayView->Owner().ActiveSelf(); ++turn) {
        Vector2Int choice = PlayerMove(view->boardView->GetDataMap(), static_cast<std::uint32_t>(turn));
        int before = play.Stones();
        play.Drop(choice);
        // Asks for more stones, not exactly one more: by the time Drop returns, the computer's
        // answer may be on the board too.
        ASSERT_GT(play.Stones(), before) << "the drop placed a stone";
    }
    ASSERT_NE(FindShown("PlayerWins"), nullptr)
        << play.Stones() << " stones, computer won: " << (FindShown("ComputerWins") != nullptr);
    game.Collect();
    EXPECT_DOUBLE_EQ(Services().gold->Value(), gold + 150);
    ASSERT_TRUE(game.host.StepUntil([] { return FindShown("EndNewGame") != nullptr; }, 300));

    // Stones far from one another against Hard: the computer makes five first, and pays nothing.
    game.TapObject("EndNewGame");
    game.TapObject("Hard");
    const double before = Services().gold->Value();
    const Vector2Int scattered[] = {{0, 0},  {12, 12}, {0, 12}, {12, 0},  {6, 0},  {0, 6},  {12, 6}, {6, 12},
                                    {3, 10}, {10, 3},  {2, 2},  {10, 10}, {4, 12}, {12, 4}, {8, 0},  {0, 8}};
    for (Vector2Int cell : scattered) {
        // The computer may finish its five before the list runs out, and there is then no stone
        // left to drag.
        if (!view->iconTrayView->Owner().ActiveSelf()) break;
        // The computer may have taken a cell of the list; a stone cannot go there, so the next one
        // is tried.
        if (view->boardView->GetCell(cell)) continue;
        play.Drop(cell);
    }
    EXPECT_NE(FindShown("ComputerWins"), nullptr);
    // Leaves time for a payment to arrive, so the equality below would notice one that came late.
    game.host.StepSeconds(2);
    EXPECT_EQ(Services().gold->Value(), before);
    EXPECT_NE(FindShown("EndNewGame"), nullptr);

    // Leaving while the computer thinks: the search stops and no stone comes afterwards.
    game.TapObject("EndNewGame");
    play.Drop({6, 6});
    // Placing an O straight on the board starts the computer's turn without Drop's wait for the
    // answer, so the mini-game is closed while that turn is still under way.
    view->boardView->Place({5, 5}, caro::CellType::O);
    game.Controller()->HideCurrentMiniGame();
    // A second for a late answer from the search to show itself after the view has been left.
    game.host.StepSeconds(1);
    EXPECT_EQ(game.Controller()->CurrentMiniGame(), nullptr);
    EXPECT_FALSE(game.Tiles().empty());
}

// A board filled so that no line holds more than two of a colour, with two cells left: the
// computer takes one, the player the other, and the full board is a draw that pays nothing.
TEST(MiniGamesPlayTest, FiveInARowOnAFullBoardEndsInADrawThatPaysNothing) {
    MiniGameSession game;
    game.StartAndReachTheBoard();
    auto* view = game.Open<Caro::GameView::GameView>("PlayFiveInARow");
    ASSERT_NE(view, nullptr);
    game.TapObject("TutorialPlay");
    const int n = view->gridSize;
    // Both free cells are corners, so each lies at the end of its lines. Filling one lengthens a
    // run of two to three at most, well short of five, whichever side takes it.
    const Vector2Int left[] = {{0, 0}, {n - 1, n - 1}};
    // Along x the sums 0, 1, 2, 3 give O O X X; along y they go up by 2, so the colours alternate;
    // along the diagonals they change by 3 or by 1, which again gives pairs. No direction has more
    // than two alike in a row.
    auto colour = [](int x, int y) { return (x + 2 * y) % 4 < 2 ? caro::CellType::O : caro::CellType::X; };
    // X first, since each O starts the computer's turn; only the last O's turn is left to run.
    for (caro::CellType placing : {caro::CellType::X, caro::CellType::O})
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                if (colour(x, y) == placing && Vector2Int{x, y} != left[0] && Vector2Int{x, y} != left[1])
                    view->boardView->Place({x, y}, placing);
    ASSERT_TRUE(game.host.StepUntil([view] { return view->UserControl(); }, 600));
    // Either corner may be the one the computer chose, so the player's last cell is whichever is
    // still free.
    const Vector2Int last = view->boardView->GetCell(left[0]) ? left[1] : left[0];
    ASSERT_EQ(view->boardView->GetCell(last), nullptr) << "the computer took one of the two cells";

    const double gold = Services().gold->Value();
    // The board is full after this stone, so Drop's wait ends by the hidden tray and not by a new
    // turn.
    CaroPlay{game, view}.Drop(last);
    game.host.StepSeconds(1);
    EXPECT_NE(FindShown("Draw"), nullptr) << "the result is shown";
    EXPECT_EQ(FindShown("PlayerWins"), nullptr);
    EXPECT_EQ(FindShown("ComputerWins"), nullptr);
    EXPECT_FALSE(view->iconTrayView->Owner().ActiveSelf()) << "no more moves";
    GameObject* message = FindShown("Message");
    ASSERT_NE(message, nullptr) << "the end popup is open";
    // Compared with the text looked up by its id, so the check does not depend on the wording.
    EXPECT_EQ(message->GetComponent<Label>()->Text(), Text("minigame.draw"));
    EXPECT_EQ(Services().gold->Value(), gold);
    game.TapObject("EndNewGame");
    // A new game has to clear the stones placed directly as well as the dropped ones, and give the
    // turn to the player.
    EXPECT_TRUE(view->boardView->ListCells().empty());
    EXPECT_NE(FindShown("YourTurn"), nullptr);
}

}  // namespace
}  // namespace ly::game
