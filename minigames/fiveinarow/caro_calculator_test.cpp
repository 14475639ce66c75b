#include "minigames/fiveinarow/caro_calculator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "minigames/fiveinarow/caro_scoring.h"
#include "minigames/fiveinarow/caro_test_boards.h"
#include "platform/engine.h"
#include "platform/engine/random.h"

namespace ly::caro {
namespace {

Vector2Int PositionOf(const MoveResult& result) {
    auto* position = dynamic_cast<PositionMoveStatus*>(result.get());
    EXPECT_NE(position, nullptr) << "the search gave no cell";
    return position ? position->Position : Vector2Int{-1, -1};
}

TEST(CaroScoring, LoneStoneIsDefendedByDistance) {
    IntBoard board = ToIntBoard(BoardWith(15, {}, {{7, 7}}));
    Grid<int> scores = GetEvalChessBoard(board, 1);
    for (Vector2Int dir : {Vector2Int{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}, {-1, 1}}) {
        EXPECT_EQ((scores[Vector2Int{7, 7} + dir]), 12);
        EXPECT_EQ((scores[Vector2Int{7, 7} + dir * 2]), 9);
        EXPECT_EQ((scores[Vector2Int{7, 7} + dir * 3]), 6);
        EXPECT_EQ((scores[Vector2Int{7, 7} + dir * 4]), 3);
    }
    EXPECT_EQ((scores[Vector2Int{7, 7}]), 0);
    EXPECT_EQ((scores[Vector2Int{8, 9}]), 0);
    EXPECT_EQ(EvalBoard(board), -80);
}

TEST(CaroScoring, WindowOrderDecidesTheDoubledScores) {
    IntBoard board = ToIntBoard(BoardWith(15, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}, {}));
    Grid<int> scores = GetEvalChessBoard(board, 1);
    EXPECT_EQ((scores[Vector2Int{2, 5}]), (25 + 246 + 7300) * 2);
    EXPECT_EQ((scores[Vector2Int{7, 5}]), 7300 * 2 + 246 + 25 + 4);
    // For the other player the same windows are defence.
    EXPECT_EQ((GetEvalChessBoard(board, 2)[Vector2Int{2, 5}]), (24 + 243 + 2197) * 2);
}

// The scoring written as plainly as it is described: every window in the fixed order, counted afresh.
Grid<int> LiteralScores(const IntBoard& board, int player) {
    int n = board.Size();
    Grid<long long> scores(n);
    auto window = [&](Vector2Int start, Vector2Int step) {
        int mine = 0, theirs = 0;
        for (int t = 0; t < 5; ++t) {
            int code = board[start + step * t];
            mine += code == player;
            theirs += code == EnemyType(player);
        }
        if ((mine > 0) == (theirs > 0)) return;
        int k = mine + theirs;
        for (int t = 0; t < 5; ++t) {
            Vector2Int p = start + step * t;
            if (board[p] != kEmpty) continue;
            scores[p] += mine > 0 ? AttackPoint[static_cast<std::size_t>(k)]
                                  : DefensePoint[static_cast<std::size_t>(k)];
            if (k == 4) scores[p] *= 2;
        }
    };
    for (int x = 0; x < n; ++x)
        for (int y = 0; y <= n - 5; ++y) window({x, y}, {0, 1});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x <= n - 5; ++x) window({x, y}, {1, 0});
    for (int y = 0; y <= n - 5; ++y)
        for (int x = 0; x <= n - 5; ++x) window({x, y}, {1, 1});
    for (int x = 4; x < n; ++x)
        for (int y = 0; y <= n - 5; ++y) window({x, y}, {-1, 1});
    Grid<int> result(n);
    for (std::size_t i = 0; i < result.Cells().size(); ++i)
        result.Cells()[i] = static_cast<int>(scores.Cells()[i]);
    return result;
}

TEST(CaroScoring, MatchesTheLiteralWindowOrderOnRandomBoards) {
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        int n = 5 + round % 12;
        IntBoard board(n);
        std::uniform_int_distribution<int> code(0, 2), fill(1, 9);
        int density = fill(random);
        for (int& cell : board.Cells()) cell = code(random) * (fill(random) <= density ? 1 : 0);
        long long sum[3] = {0, 0, 0};
        for (int player : {1, 2}) {
            Grid<int> expected = LiteralScores(board, player);
            EXPECT_EQ(GetEvalChessBoard(board, player).Cells(), expected.Cells()) << "n " << n;
            for (int v : expected.Cells()) sum[player] += v;
        }
        EXPECT_EQ(EvalBoard(board), static_cast<int>(sum[1] - sum[2]));
    }
}

TEST(CaroScoring, MixedWindowsAndSmallBoardsScoreNothing) {
    IntBoard blocked = ToIntBoard(BoardWith(5, {{0, 0}}, {{4, 0}}));
    EXPECT_EQ((GetEvalChessBoard(blocked, 1)[Vector2Int{2, 0}]), 0);
    IntBoard tiny = ToIntBoard(BoardWith(4, {{1, 1}}, {}));
    EXPECT_EQ(EvalBoard(tiny), 0);
}

TEST(CaroScoring, FiveThroughACellInEveryDirection) {
    struct Case {
        std::initializer_list<Vector2Int> stones;
        Vector2Int probe;
        bool finished;
    };
    const Case cases[] = {
        {{{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}, {4, 4}, true},
        {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}, {1, 0}, true},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, {2, 2}, true},
        {{{8, 0}, {7, 1}, {6, 2}, {5, 3}, {4, 4}}, {4, 4}, true},
        {{{2, 4}, {3, 4}, {4, 4}, {5, 4}}, {5, 4}, false},
        {{{2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}}, {3, 4}, false},
        {{{2, 4}}, {9, 9}, false},
    };
    for (const Case& c : cases) {
        IntBoard board = ToIntBoard(BoardWith(10, c.stones, {}));
        EXPECT_EQ(Utility::IsFinish(board, c.probe.x, c.probe.y), c.finished)
            << c.probe.x << "," << c.probe.y;
    }
}

TEST(CaroCalculator, LevelsMapToDepths) {
    // Insane looks two stones further than Hard, so that it plays stronger.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 5}, {3, 7}, {4, 9}, {55, 9}, {-3, 1}};
    for (auto [level, depth] : cases) EXPECT_EQ(CaroCalculator::ConvertLevelToDepth(level), depth) << level;
}

TEST(CaroCalculator, EasyTakesTheBestScoredCell) {
    CaroCalculator calculator(BoardWith(15, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}, {}), Difficult::Easy);
    EXPECT_EQ(PositionOf(calculator.GetNextMove(CellType::X)), (Vector2Int{2, 5}));
}

TEST(CaroCalculator, CandidatesComeFromDistinctScoreLevelsThenEmptyCells) {
    CaroCalculator calculator(CellMap(15), Difficult::Normal);
    IntBoard board = ToIntBoard(BoardWith(15, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}, {}));
    std::vector<Vector2Int> slots = calculator.GetListPositionMax(board, 1);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], (Vector2Int{2, 5}));
    EXPECT_EQ(slots[1], (Vector2Int{7, 5}));

    // An empty board scores nothing, so the slots are the first empty cells, x outer.
    slots = calculator.GetListPositionMax(IntBoard(15), 1);
    EXPECT_EQ(slots, (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}}));

    // One empty cell left: it repeats.
    IntBoard full(5, 1);
    full[Vector2Int{3, 3}] = kEmpty;
    slots = calculator.GetListPositionMax(full, 2);
    EXPECT_EQ(slots, (std::vector<Vector2Int>{{3, 3}, {3, 3}, {3, 3}}));
}

TEST(CaroCalculator, SearchCompletesFourAndBlocksFour) {
    for (Difficult level : {Difficult::Normal, Difficult::Hard, Difficult::Insane}) {
        // Four X in a column, the lower end blocked: the upper end wins.
        CaroCalculator win(
            BoardWith(15, {{4, 3}, {4, 4}, {4, 5}, {4, 6}}, {{4, 2}, {9, 9}, {10, 10}, {11, 9}}), level);
        EXPECT_EQ(PositionOf(win.GetNextMove(CellType::X)), (Vector2Int{4, 7}));

        // Four O with one open end and no X threat: the computer closes it.
        CaroCalculator defend(BoardWith(15, {{4, 3}}, {{5, 3}, {6, 3}, {7, 3}, {8, 3}}), level);
        EXPECT_EQ(PositionOf(defend.GetNextMove(CellType::X)), (Vector2Int{9, 3}));
    }
}

// Positions where the top-scored cell is the wrong move: every searching level must find the cell
// that only looking ahead shows, whatever its random ties, where Easy takes the top-scored one.
TEST(CaroCalculator, SearchFindsWhatTheTopScoredCellMisses) {
    struct Case {
        const char* name;
        CellMap board;
        Vector2Int move;
    };
    const Case cases[] = {
        // Two X pairs crossing at (7, 7): the double three there wins, while the best-scored cell
        // blocks an O three that is closed at one end already.
        {"fork for X",
         BoardWith(15, {{5, 7}, {6, 7}, {7, 5}, {7, 6}, {9, 2}},
                   {{10, 2}, {11, 2}, {12, 2}, {3, 12}, {12, 12}}),
         {7, 7}},
        // The same pairs for O: unless X takes (7, 7), O's double three wins; the best-scored cell
        // lengthens X's own closed three instead.
        {"block O's fork",
         BoardWith(15, {{10, 2}, {11, 2}, {12, 2}, {3, 12}, {12, 12}},
                   {{5, 7}, {6, 7}, {7, 5}, {7, 6}, {9, 2}}),
         {7, 7}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            CaroCalculator easy(c.board, Difficult::Easy, seed);
            EXPECT_NE(PositionOf(easy.GetNextMove(CellType::X)), c.move) << c.name << ": Easy finds it too";
            for (Difficult level : {Difficult::Normal, Difficult::Hard, Difficult::Insane}) {
                CaroCalculator deep(c.board, level, seed);
                EXPECT_EQ(PositionOf(deep.GetNextMove(CellType::X)), c.move)
                    << c.name << " at level " << static_cast<int>(level) << ", seed " << seed;
            }
        }
    }
}

TEST(CaroCalculator, FullBoardIsDrawnAndStopInterrupts) {
    CellMap full(5);
    for (auto& cell : full.Cells()) cell = CellType::O;
    CaroCalculator drawn(full, Difficult::Hard);
    EXPECT_NE(dynamic_cast<DrawnMoveStatus*>(drawn.GetNextMove(CellType::X).get()), nullptr);

    CaroCalculator stopped(BoardWith(15, {}, {{7, 7}}), Difficult::Easy);
    stopped.Stop();
    EXPECT_NE(dynamic_cast<InterruptMoveStatus*>(stopped.GetNextMove(CellType::X).get()), nullptr);
}

TEST(CaroCalculator, StopFromTheMainThreadEndsAWorkerSearch) {
    // On a board this large an Insane search lasts 15-35 ms even in a release build. The stop comes
    // 2 ms after the worker has begun: a fixed wait from the thread's creation could outlast a fast
    // build's whole search.
    CellMap board = BoardWith(300, {{40, 40}, {41, 41}, {44, 40}}, {{41, 40}, {42, 40}, {40, 41}});
    CaroCalculator calculator(board, Difficult::Insane);
    MoveResult result;
    std::atomic<bool> started{false}, calculated{false};
    std::thread worker([&] {
        started.store(true, std::memory_order_release);
        result = calculator.GetNextMove(CellType::X);
        calculated.store(true, std::memory_order_release);
    });
    while (!started.load(std::memory_order_acquire)) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    calculator.Stop();
    worker.join();
    ASSERT_TRUE(calculated.load(std::memory_order_acquire));
    auto* interrupted = dynamic_cast<InterruptMoveStatus*>(result.get());
    ASSERT_NE(interrupted, nullptr);
}

TEST(CaroCalculator, SeededSearchesRepeat) {
    CellMap board = BoardWith(15, {{7, 7}, {8, 8}}, {{7, 8}, {6, 6}});
    Random::Seed(7);
    CaroCalculator first(board, Difficult::Hard);
    Vector2Int a = PositionOf(first.GetNextMove(CellType::X));
    Random::Seed(7);
    CaroCalculator second(board, Difficult::Hard);
    EXPECT_EQ(PositionOf(second.GetNextMove(CellType::X)), a);
    EXPECT_EQ(board[a], std::nullopt);
}

}  // namespace
}  // namespace ly::caro
