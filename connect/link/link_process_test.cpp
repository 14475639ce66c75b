#include "connect/link/link_process.h"
#include "connect/link/literal_link_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ly {
namespace {

// A board drawn as text, top row first: '#' a tile, 'A' and 'B' the two queried tiles, '.' an empty
// square, '1'..'9' empty squares where the expected path turns, numbered from B's end.
struct TextBoard {
    std::vector<Vector2Int> tiles;
    Vector2Int a, b;
    std::vector<Vector2Int> corners;

    TextBoard(const std::vector<std::string>& rows, Vector2Int origin) {
        std::map<char, Vector2Int> marks;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const int y = origin.y + static_cast<int>(rows.size() - 1 - row);
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                const char c = rows[row][column];
                const Vector2Int p{origin.x + static_cast<int>(column), y};
                if (c == '#' || c == 'A' || c == 'B') tiles.push_back(p);
                if (c != '#' && c != '.') marks[c] = p;
            }
        }
        a = marks.at('A');
        b = marks.at('B');
        for (char c = '1'; marks.count(c); ++c) corners.push_back(marks[c]);
    }

    std::vector<Vector2Int> ExpectedPath() const {
        std::vector<Vector2Int> path{b};
        path.insert(path.end(), corners.begin(), corners.end());
        path.push_back(a);
        return path;
    }
};

struct LinkCase {
    const char* name;
    std::vector<std::string> rows;
    bool linked;   // result of GetLink with at most 3 segments
    bool hasPath;  // false: no path at all, nodeLinks empty
};

const LinkCase kCases[] = {
    {"Neighbours", {"AB"}, true, true},
    {"RowThroughRemovedTiles", {"####", "A..B", "####"}, true, true},
    // Right comes before up, so the corner right of A wins.
    {"OneCornerPrefersRight", {".B", "A1"}, true, true},
    {"OneCornerUpWhenRightIsTaken", {"1B", "A#"}, true, true},
    {"UpBeforeDown", {".2.1.", ".A#B.", "....."}, true, true},
    {"TopRowThroughTheRing", {"2..1", "A##B", "####", "####"}, true, true},
    // A ray stops where a square was reached with fewer segments, so the path turns at the corner
    // nearest B rather than the one nearest A.
    {"ZShapeTurnsNearTheTarget", {"#.1B", "....", "A.2#"}, true, true},
    {"AdjacentSidesNeedFourSegments", {"..3..2", ".#A##.", ".###B1", ".####."}, false, true},
    {"EnclosedTile", {"###B", "#A##", "###."}, false, false},
    // Squares of removed tiles are free, and the ring hugs the tiles that remain: with the left column
    // cleared, the way round runs through it.
    {"RingMovesInward", {".2A#", "..##", ".1B#"}, true, true},
    {"IrregularBoardHole", {"#####", "#A2##", "##.##", "##1B#", "#####"}, true, true},
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkCaseTest : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkCaseTest, FindsThePathTheBoardDraws) {
    const LinkCase& c = GetParam();
    // The same board placed at the origin and wholly at negative squares.
    for (Vector2Int origin : {Vector2Int{0, 0}, Vector2Int{-13, -7}}) {
        SCOPED_TRACE(testing::Message() << "origin " << origin.x << "," << origin.y);
        const TextBoard board(c.rows, origin);
        LinkProcess process(board.tiles);
        std::vector<Vector2Int> nodeLinks{{99, 99}};
        EXPECT_EQ(process.GetLink(board.a, board.b, 3, nodeLinks), c.linked);
        EXPECT_EQ(nodeLinks, c.hasPath ? board.ExpectedPath() : std::vector<Vector2Int>{});
        EXPECT_EQ(process.HasLink(board.a, board.b, 3), c.linked);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, LinkCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LinkCase>& c) { return c.param.name; });

TEST(LinkProcessTest, LongPathsAreFoundUpToElevenSegments) {
    // A spiral corridor: the only way from A to B takes many turns.
    const TextBoard board(
        {"#########", "#.......#", "#.#####.#", "#.#B..#.#", "#.###.#.#", "#.....#.#", "#######A#"}, {0, 0});
    LinkProcess process(board.tiles);
    std::vector<Vector2Int> nodeLinks;
    EXPECT_FALSE(process.GetLink(board.a, board.b, 3, nodeLinks));
    EXPECT_EQ(nodeLinks.size(), 7u);  // 6 segments: drawn as a refused link
    EXPECT_TRUE(process.GetLink(board.a, board.b, 6, nodeLinks));
    EXPECT_FALSE(process.HasLink(board.a, board.b, 5));
    EXPECT_TRUE(process.HasLink(board.a, board.b, 6));
}

TEST(LinkProcessTest, FreeSquaresAreTheBoxAndOneRing) {
    const TextBoard board({"A.#", "..B"}, {-2, -1});
    const LinkProcess process(board.tiles);
    // Box spans x -2..0, y -1..0; the ring adds one square on every side.
    EXPECT_TRUE(process.IsFreePosition({-1, 0}));   // empty square inside the box
    EXPECT_TRUE(process.IsFreePosition({-3, -2}));  // ring corner
    EXPECT_TRUE(process.IsFreePosition({1, 1}));    // ring corner
    EXPECT_FALSE(process.IsFreePosition({0, 0}));   // tile
    EXPECT_FALSE(process.IsFreePosition({-4, 0}));  // beyond the ring
    EXPECT_FALSE(process.IsFreePosition({0, 2}));   // beyond the ring
}

TEST(LinkProcessTest, SquaresThatAreNotTwoTilesHaveNoLink) {
    const TextBoard board({"A.B"}, {0, 0});
    LinkProcess process(board.tiles);
    std::vector<Vector2Int> nodeLinks;
    EXPECT_FALSE(process.GetLink(board.a, board.a, 3, nodeLinks));
    EXPECT_TRUE(nodeLinks.empty());
    EXPECT_FALSE(process.GetLink(board.a, {1, 0}, 3, nodeLinks));   // empty square
    EXPECT_FALSE(process.GetLink(board.a, {40, 0}, 3, nodeLinks));  // off the board
    EXPECT_TRUE(nodeLinks.empty());
    EXPECT_FALSE(process.HasLink({-40, 0}, board.b, 3));
    // The blocked border just beyond the ring, and squares so far out that their offsets wrap.
    for (Vector2Int outside :
         {Vector2Int{-2, 0}, Vector2Int{4, 0}, Vector2Int{INT_MIN, INT_MAX}, Vector2Int{INT_MAX, INT_MIN}}) {
        EXPECT_FALSE(process.HasLink(outside, board.b, 3)) << outside.x << ", " << outside.y;
        EXPECT_FALSE(process.GetLink(board.a, outside, 3, nodeLinks)) << outside.x << ", " << outside.y;
        EXPECT_TRUE(nodeLinks.empty());
    }
}

TEST(LinkProcessTest, AgreesWithTheLiteralSearchOnRandomBoards) {
    std::mt19937 random(20240611);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int linked = 0, refused = 0, unreachable = 0;
    for (int boardIndex = 0; boardIndex < 800; ++boardIndex) {
        const int width = uniform(1, 14), height = uniform(1, 10), fill = uniform(30, 95);
        const Vector2Int origin{uniform(-20, 5), uniform(-20, 5)};
        std::vector<Vector2Int> tiles;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (uniform(1, 100) <= fill) tiles.push_back(origin + Vector2Int{x, y});
        if (tiles.size() < 2) continue;

        // One process answers every query of the board, as the stuck test uses it.
        LinkProcess process(tiles);
        LiteralLinkSearch literal(tiles);
        std::vector<Vector2Int> nodeLinks;
        for (int query = 0; query < 24; ++query) {
            const Vector2Int a = tiles[uniform(0, static_cast<int>(tiles.size()) - 1)];
            const Vector2Int b = tiles[uniform(0, static_cast<int>(tiles.size()) - 1)];
            if (a == b) continue;
            const int maxEdgeCount = uniform(0, 5);
            std::optional<std::vector<LiteralLinkSearch::P>> expectedPath;
            const bool expected = literal.GetLink({a.x, a.y}, {b.x, b.y}, maxEdgeCount, expectedPath);
            ASSERT_EQ(process.GetLink(a, b, maxEdgeCount, nodeLinks), expected) << "board " << boardIndex;
            std::vector<Vector2Int> expectedNodes;
            if (expectedPath)
                for (auto [x, y] : *expectedPath) expectedNodes.push_back({x, y});
            ASSERT_EQ(nodeLinks, expectedNodes) << "board " << boardIndex << " query " << query;
            ASSERT_EQ(process.HasLink(a, b, maxEdgeCount), expected) << "board " << boardIndex;
            (expected ? linked : expectedPath ? refused : unreachable)++;
        }
    }
    // The boards must exercise all three outcomes for the comparison to mean anything.
    EXPECT_GT(linked, 500);
    EXPECT_GT(refused, 500);
    EXPECT_GT(unreachable, 500);
}

TEST(LinkProcessTest, ExtremeSegmentLimitsSearchAsTheSmallestOrTheLargestDepth) {
    const TextBoard board({"2..1", "A##B", "####"}, {0, 0});
    LinkProcess process(board.tiles);
    std::vector<Vector2Int> nodeLinks;
    EXPECT_FALSE(process.GetLink(board.a, board.b, INT_MIN, nodeLinks));
    EXPECT_EQ(nodeLinks, board.ExpectedPath()) << "the refused path is still found";
    EXPECT_FALSE(process.HasLink(board.a, board.b, INT_MIN));
    EXPECT_TRUE(process.GetLink(board.a, board.b, INT_MAX, nodeLinks));
    EXPECT_TRUE(process.HasLink(board.a, board.b, INT_MAX));
}

}  // namespace
}  // namespace ly
