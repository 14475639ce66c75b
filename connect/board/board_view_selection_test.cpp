/*
 * Taps tiles through the host and checks the selection, the removal, the sounds, the drawn lines
 * and the gold. A first tap selects; a second on another tile either removes the pair, with a
 * green line and gold for each segment, or refuses it, perhaps with a red line, and leaves the
 * second tile selected. The table cases look at the board straight after the second tap, while the
 * other tests add passing time, events, forced removal and pausing. Squares are (x, y), with y = 0
 * in the last row of letters.
 */
#include <gtest/gtest.h>

#include <optional>

#include "connect/board/board_test_fixture.h"
#include "foundation/money/dollar_fly_up_generator.h"
#include "platform/engine/canvas.h"

namespace ly {
namespace {

struct TapCase {
    const char* name;
    std::vector<std::string> rows;
    Vector2Int first, second;
    bool redLineEnabled;
    bool removed;
    // A refusal with the red line switched off also has 0 here, although a path was found.
    int segments;  // of the line drawn: green when removed, red when refused (0: no line)
    std::optional<Vector2Int> selectedAfter;
};

// Makes GoogleTest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class BoardTapTest : public BoardFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BoardTapTest, TwoTapsRemoveALinkedPairOrLeaveTheSecondTileSelected) {
    const TapCase& c = GetParam();
    redLineOn.SetValue(c.redLineEnabled);
    PlaceBoard(c.rows);
    const int before = ShowingCount();

    TapSquare(c.first);
    EXPECT_EQ(board->SelectingCells(), std::vector<ICellView*>{At(c.first)});
    TapSquare(c.second);

    EXPECT_EQ(At(c.first)->Showing(), !c.removed);
    EXPECT_EQ(At(c.second)->Showing(), !c.removed);
    EXPECT_EQ(ShowingCount(), c.removed ? before - 2 : before);
    EXPECT_EQ(audio().CountOf(kPopClip), c.removed ? 1 : 0);
    const auto vanished =
        c.removed ? std::vector<Vector3>{At(c.first)->WorldPosition(), At(c.second)->WorldPosition()}
                  : std::vector<Vector3>{};
    EXPECT_EQ(VanishingAt(), vanished) << "each removed tile vanishes with its effect, first tile first";
    // No time is stepped after the taps, so the credit must arrive within the second tap itself.
    // Three segments turn 100 into 130, and the in-game gold from 0 into 30.
    EXPECT_EQ(gold.Value(), 100 + (c.removed ? 10 * c.segments : 0))
        << "10 gold per segment, paid as coins land";
    EXPECT_EQ(goldInGame.Value(), c.removed ? 10 * c.segments : 0);
    EXPECT_EQ(GreenShowing(), c.removed);
    if (c.removed) {
        // A line has one point more than it has segments: three segments run through four points.
        EXPECT_EQ(GreenPoints().size(), std::size_t(c.segments + 1));
    }
    EXPECT_EQ(RedShowing(), !c.removed && c.segments > 0);
    if (RedShowing()) {
        EXPECT_EQ(RedPoints().size(), std::size_t(c.segments + 1));
    }

    if (c.selectedAfter) {
        EXPECT_EQ(board->SelectingCells(), std::vector<ICellView*>{At(*c.selectedAfter)});
    } else {
        EXPECT_TRUE(board->SelectingCells().empty());
    }
}

// Three segments still link: (0, 1), (0, 2), (3, 2), (3, 1) goes over the top and is accepted.
// From (1, 3) to (3, 2) the route turns at (1, 4), (4, 4) and (4, 2), which makes four segments,
// and is refused. The enclosed a at (1, 1) has other tiles on all four sides, so there is no path
// and no red line even with the setting on.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardTapTest,
    ::testing::Values(
        TapCase{"DifferentPictures", {"ab", "ba"}, {0, 1}, {1, 1}, true, false, 0, Vector2Int{1, 1}},
        TapCase{"SameTileTwiceDeselects", {"ab", "ba"}, {0, 1}, {0, 1}, true, false, 0, std::nullopt},
        TapCase{"SideBySide", {"aa", "bb"}, {0, 1}, {1, 1}, true, true, 1, std::nullopt},
        TapCase{"LShapedThroughEmptySquare", {".ab", "a.b"}, {0, 0}, {1, 1}, true, true, 2, std::nullopt},
        TapCase{"OverTheTopThroughTheRing", {"abca", "dbcd"}, {0, 1}, {3, 1}, true, true, 3, std::nullopt},
        TapCase{"FourSegmentsRefusedInRed",
                {"bacd", "efga", "hijk", "lmno"},
                {1, 3},
                {3, 2},
                true,
                false,
                4,
                Vector2Int{3, 2}},
        TapCase{"FourSegmentsRefusedRedLineOff",
                {"bacd", "efga", "hijk", "lmno"},
                {1, 3},
                {3, 2},
                false,
                false,
                0,
                Vector2Int{3, 2}},
        TapCase{"EnclosedTileHasNoPathToDraw",
                {"abcd", "eafg", "hijk"},
                {0, 2},
                {1, 1},
                true,
                false,
                0,
                Vector2Int{1, 1}}),
    [](const ::testing::TestParamInfo<TapCase>& testCase) { return std::string(testCase.param.name); });

class BoardViewTest : public BoardFixture {};

TEST_F(BoardViewTest, TheGreenLineFollowsThePathForAFifthOfASecond) {
    PlaceBoard({".ab", "a.b"});
    TapSquare({0, 0});
    TapSquare({1, 1});
    EXPECT_EQ(GreenPoints(), (std::vector<Vector3>{{1, 1, 0}, {1, 0, 0}, {0, 0, 0}}))
        << "from the second tile back to the first, turning in the empty square";
    // The two looks, at 0.1 and 0.25 seconds, lie on either side of the 0.2 seconds the line
    // stays.
    host.StepSeconds(0.1);
    EXPECT_TRUE(GreenShowing());
    host.StepSeconds(0.15);
    EXPECT_FALSE(GreenShowing());
}

TEST_F(BoardViewTest, TheRedLineGoesAfterASecondOrAtTheNextTouch) {
    const std::vector<std::string> rows{"bacd", "efga", "hijk", "lmno"};
    PlaceBoard(rows);
    TapSquare({1, 3});
    TapSquare({3, 2});
    ASSERT_TRUE(RedShowing());
    // Looks at 0.9 and 1.05 seconds, just before and just after the line's one second is up.
    host.StepSeconds(0.9);
    EXPECT_TRUE(RedShowing());
    host.StepSeconds(0.15);
    EXPECT_FALSE(RedShowing());

    TapSquare({1, 3});  // (3, 2) is still selected: a second refusal
    ASSERT_TRUE(RedShowing());
    host.Tap({1, 1});  // a corner of the screen, off every tile
    EXPECT_FALSE(RedShowing());
    EXPECT_EQ(board->SelectingCells(), std::vector<ICellView*>{At({1, 3})})
        << "a touch on no tile keeps the selection";
}

TEST_F(BoardViewTest, CoinsFlyFromEachSegmentsMiddleAndPayWhenTheyLand) {
    // A coin generator on an interface canvas; until its coins land no gold is paid.
    auto& coinTemplate = AssetRegistry::Create<Template>("coin", [] {
        auto root = GameObject::Create("Coin");
        auto* coin = root->AddComponent<DollarFlyUp>();
        // The two times add up to 0.4 seconds, so the half second stepped below is enough for the
        // coins to land.
        coin->time1 = 0.1f;
        coin->time2 = 0.3f;
        return root;
    });
    GameObject* canvas = host.ActiveScene().CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    auto generatorObject = GameObject::Create("Coins");
    auto* generator = generatorObject->AddComponent<DollarFlyUpGenerator>();
    generator->controller = &coins;
    generator->uiCamera = host.ActiveScene().CreateRoot("UiCamera")->AddComponent<Camera>();
    generator->template_ = &coinTemplate;
    generator->target = canvas->CreateChild("GoldCounter");
    // The canvas takes ownership of the object here; the generator pointer stays usable because
    // the object is moved, not copied.
    canvas->AddChild(std::move(generatorObject));

    PlaceBoard({"abca", "dbcd"});
    TapSquare({0, 1});
    TapSquare({3, 1});
    EXPECT_EQ(generator->Owner().GetComponentsInChildren<DollarFlyUp>().size(), 3u) << "one coin per segment";
    // The pair is already gone, but its 30 gold is still in flight, so the total stays at the
    // starting 100.
    EXPECT_EQ(gold.Value(), 100);
    host.StepSeconds(0.5);
    EXPECT_EQ(gold.Value(), 130);
    EXPECT_EQ(goldInGame.Value(), 30);
}

TEST_F(BoardViewTest, WithNoCoinFlyUpSetThePairIsPaidAtOnce) {
    PlaceBoard({"abca", "dbcd"});
    // Without a controller the credit must still run, once for each of the three segments, and no
    // time is stepped for it.
    board->dollarFlyUpController = nullptr;
    TapSquare({0, 1});
    TapSquare({3, 1});
    EXPECT_EQ(gold.Value(), 130);
    EXPECT_EQ(goldInGame.Value(), 30);
}

TEST_F(BoardViewTest, ClearingTheBoardIsReportedBeforeTheLastPair) {
    PlaceBoard({"ab", "ab"});
    std::vector<std::string> events;
    board->OnBoardCleared().Subscribe([&] { events.push_back("cleared"); });
    // The tiles arrive in the order they were tapped, so a swapped pair would be recorded as the
    // wrong event.
    board->OnBoardCollectCells().Subscribe([&](ICellView* a, ICellView* b) {
        events.push_back(a == At({0, 1}) && b == At({0, 0}) ? "collected a" : "collected b");
    });
    TapSquare({0, 1});
    TapSquare({0, 0});
    TapSquare({1, 1});
    TapSquare({1, 0});
    // The second removal empties the board. The game state is checked before the collect event is
    // raised, which puts "cleared" ahead of the last pair.
    EXPECT_EQ(events, (std::vector<std::string>{"collected a", "cleared", "collected b"}));
}

TEST_F(BoardViewTest, TouchesOverTheInterfaceOrMissingTheBoardPlaneSelectNothing) {
    PlaceBoard({"ab", "ba"});
    Vector3 screen = Store().CameraView()->WorldToScreenPoint({0, 1, 0});
    // The point is that of the tile at (0, 1), which a plain tap would select; only the last
    // argument, marking the touch as over the interface, prevents it.
    host.Tap(screen.XY(), 0, true);
    EXPECT_TRUE(board->SelectingCells().empty());

    // A camera in front of the plane's far side casts rays that never meet it.
    Store().CameraView()->Owner().GetTransform().SetLocalPosition({0.5f, 0.5f, 5});
    LogCapture log;
    host.Tap(screen.XY());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Something went wrong!"));
    EXPECT_TRUE(board->SelectingCells().empty());
}

TEST_F(BoardViewTest, ForcedRemovalRefusesMismatchedOrHiddenTiles) {
    PlaceBoard({"abca", "dbcd"});
    LogCapture log;
    // An a and a b, both showing, so only the picture check can refuse them.
    board->ForceDestroyCells(At({0, 1}), At({1, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Destroy Cell Have Different TargetTexture!"));
    At({1, 1})->Hide();
    // Both tiles are b, so the pair passes the picture check, which comes first, and reaches the
    // one for hidden tiles.
    board->ForceDestroyCells(At({1, 1}), At({1, 0}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Destroy Cell Inactivated!"));
    // Brought back so that the count of 8 shows neither refused call hid a tile, and so that the
    // same pair can be removed below.
    At({1, 1})->Show();
    EXPECT_EQ(ShowingCount(), 8);
    EXPECT_EQ(audio().CountOf(kPopClip), 0);

    int collected = 0;
    board->OnBoardCollectCells().Subscribe([&](ICellView*, ICellView*) { ++collected; });
    board->ForceDestroyCells(At({1, 1}), At({1, 0}));
    EXPECT_EQ(ShowingCount(), 6) << "no link needed";
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(audio().CountOf(kPopClip), 1);
    EXPECT_FALSE(GreenShowing());
    EXPECT_EQ(gold.Value(), 100) << "no path, no coins";
}

TEST_F(BoardViewTest, PausingHidesTheBoardOnceAndResumingBringsItBack) {
    PlaceBoard({"abca", "dbcd"});
    // Two tiles are taken off before the pause, so resuming must bring back six and not all eight.
    At({1, 1})->Hide();
    At({1, 0})->Hide();
    board->Pause();
    EXPECT_TRUE(board->Pausing());
    EXPECT_EQ(ShowingCount(), 0);
    TapSquare({0, 1});
    EXPECT_TRUE(board->SelectingCells().empty()) << "touches find no tile";

    LogCapture log;
    // A second pause finds no showing tiles. If it stored that empty set over the first one,
    // Resume() would have nothing to bring back.
    board->Pause();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot Pause While It Pausing! RETURN!"));
    board->Resume();
    EXPECT_FALSE(board->Pausing());
    EXPECT_EQ(ShowingCount(), 6);
    EXPECT_FALSE(At({1, 1})->Showing()) << "a removed tile stays removed";
    // Resuming a board that is not paused changes nothing.
    board->Resume();
    EXPECT_EQ(ShowingCount(), 6);
}

}  // namespace
}  // namespace ly
