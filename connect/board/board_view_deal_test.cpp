/*
 * Deals, shuffles and fades small boards and compares the tiles' picture indices, pictures and
 * reveal order with worked-out results. Boards are written as rows of letters with the top row
 * first, so the last row is y = 0, and a letter stands for its picture index counted from a.
 * Shuffles and fades run over several frames, so the tests step the host's clock before they look
 * at the result. Two tests seed the random generator, since chance could otherwise change their
 * outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "connect/board/board_test_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"

namespace ly {
namespace {

// A full 4x4 board on which no equal pair can be linked: top row against bottom row reversed, the
// side columns against each other, and the inner square's diagonals.
const std::vector<std::string> kStuck{"abcd", "eghf", "fhge", "dcba"};

// Lists the squares row by row from y = 0, with x running fastest: Rectangle(2, 1) gives (0, 0),
// (1, 0).
std::vector<Vector2Int> Rectangle(int width, int height) {
    std::vector<Vector2Int> squares;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) squares.push_back({x, y});
    return squares;
}

// Counts tiles by the sprite they show, not by index, because two indices can share a picture. A
// shuffle moves pictures about without changing this map, which is what the stuck-board test
// compares.
std::map<Sprite*, int> PictureCounts(const std::vector<ICellView*>& cells) {
    std::map<Sprite*, int> counts;
    for (ICellView* cell : cells) ++counts[cell->TargetTexture()];
    return counts;
}

class BoardDealTest : public BoardFixture {};

TEST_F(BoardDealTest, DealingGivesEveryPairItsOwnIndexAndPicturesRepeatThroughTheSkin) {
    PlaceBoardAsDealt(Rectangle(2, 1));
    EXPECT_EQ(IconIndices(), (std::vector<int>{0, 0}));
    DestroyImmediate(&board->Owner());

    // With ten pictures the 24 tiles form twelve pairs, so indices 10 and 11 wrap round to
    // pictures 0 and 1. Those two land on four tiles each and the other eight on two: 2 * 4 + 8 *
    // 2 = 24.
    skin.textures.resize(10);
    PlaceBoardAsDealt(Rectangle(6, 4));
    auto indices = IconIndices();
    std::sort(indices.begin(), indices.end());
    std::vector<int> expected;
    for (int k = 0; k < 12; ++k) expected.insert(expected.end(), {k, k});
    EXPECT_EQ(indices, expected);
    auto counts = PictureCounts(Store().ShowingCells());
    EXPECT_EQ(counts[pictures[0].get()], 4);
    EXPECT_EQ(counts[pictures[1].get()], 4);
    EXPECT_EQ(counts[pictures[2].get()], 2);
    EXPECT_EQ(counts.size(), 10u);
}

TEST_F(BoardDealTest, ChoosingAnotherSkinRepaintsTheBoard) {
    ShopItem other;
    other.SetName("other");
    other.preUnlocked = true;
    other.dataStore = &saved.store;
    other.textures = {pictures[3].get(), pictures[4].get()};
    shop.items.push_back(&other);
    PlaceBoard({"abca", "dbcd"});
    shop.Select(other);
    // The index survives the change of skin and is taken modulo the two pictures of the new one:
    // c, index 2, shows pictures[3], and d, index 3, shows pictures[4].
    for (CellView* cell : Cells()) {
        EXPECT_EQ(cell->Skin(), &other);
        EXPECT_EQ(cell->TargetTexture(), pictures[3 + cell->IconIndex() % 2].get());
    }
    board->Clean();
    shop.Select(skin);
    EXPECT_EQ(Cells()[0]->Skin(), &other) << "a cleaned board no longer follows the skin";
}

TEST_F(BoardDealTest, AnOddBoardIsNotDealt) {
    LogCapture log;
    PlaceBoardAsDealt(Rectangle(3, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot Fill this board because CellLength:3%2 != 0"));
    EXPECT_EQ(IconIndices(), (std::vector<int>{0, 0, 0})) << "the tiles keep the pictures they had";
}

TEST_F(BoardDealTest, TheFirstLinkablePairIsFoundInStoreOrder) {
    PlaceBoard(kStuck);
    EXPECT_FALSE(board->GetCoupleCells().found);
    // Two linkable pairs, one in the top row and one in the bottom row; the store lists the bottom
    // row first.
    Deal({"abcb", "eghf", "fhge", "dcda"});
    // The d tiles at (0, 0) and (2, 0) link below the board, the b tiles at (1, 3) and (3, 3)
    // above it; the d pair wins because its row is listed first.
    const CouplePick pick = board->GetCoupleCells();
    ASSERT_TRUE(pick.found);
    EXPECT_EQ(pick.cell1, At({0, 0}));
    EXPECT_EQ(pick.cell2, At({2, 0}));

    board->ShowHelp();
    EXPECT_TRUE(At({0, 0})->ShowingHint());
    EXPECT_TRUE(At({2, 0})->ShowingHint());
    EXPECT_FALSE(At({1, 3})->ShowingHint());
}

TEST_F(BoardDealTest, AStuckBoardAfterARemovalFadesOutShufflesAndFadesIn) {
    // The stuck board with a linkable pair on top; once it is gone, no pair can be linked.
    PlaceBoard({"ii..", "abcd", "eghf", "fhge", "dcba"});
    const auto before = PictureCounts(Store().ShowingCells());
    LogCapture log;
    // The i tiles lie side by side, so these taps remove them and leave the sixteen tiles of the
    // stuck layout.
    TapSquare({0, 4});
    TapSquare({1, 4});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Stuck!, Board Shuffled"));
    const auto stuckIndices = IconIndices();
    EXPECT_FALSE(board->GetCoupleCells().found) << "the shuffle waits for the fade-out";

    host.StepSeconds(0.06);
    const auto cells = Cells();
    // A fade switches off only the tile's view. Showing() stays true, so the tile still counts as
    // on the board while its picture is away.
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](CellView* c) {
        return c->Showing() && !c->view->ActiveSelf();
    })) << "fading out";
    host.StepSeconds(0.3);
    EXPECT_NE(IconIndices(), stuckIndices);
    EXPECT_TRUE(board->GetCoupleCells().found);
    for (CellView* cell : Store().Owner().GetComponentsInChildren<CellView>())
        EXPECT_TRUE(cell->view->ActiveSelf());
    auto after = PictureCounts(Store().ShowingCells());
    auto expected = before;
    // The first count still held the i pair, picture 8, so that entry has to go before the two
    // maps can match.
    expected.erase(pictures['i' - 'a'].get());
    EXPECT_EQ(after, expected) << "the pictures change places; the set stays";
}

TEST_F(BoardDealTest, ShuffleHelpShufflesEvenABoardThatIsNotStuck) {
    PlaceBoard({"aabb", "ccdd", "eeff", "gghh"});
    const auto before = IconIndices();
    board->ShowHelp();
    // A fixed seed makes the shuffle repeatable; an unlucky order could otherwise equal the old
    // one and fail the comparison below.
    Random::Seed(11);
    board->Shuffle();
    host.StepSeconds(0.4);
    EXPECT_NE(IconIndices(), before);
    for (CellView* cell : Cells()) EXPECT_FALSE(cell->ShowingHint()) << "hints go before a shuffle";
    EXPECT_TRUE(board->GetCoupleCells().found);
}

TEST_F(BoardDealTest, BoardsThatCannotBeShuffledAreLeftAlone) {
    PlaceBoard(kStuck);
    const PositionConverter grid(Vector3::Zero());
    BoardDealer dealer(Store(), grid, board);
    // h, index 7, already lies on two tiles, so turning this a into an h leaves three h and a
    // single a.
    At({0, 3})->SetIconIndex(7);  // one picture on three tiles, another on one
    const auto uneven = IconIndices();
    dealer.ShuffleBoard();
    EXPECT_EQ(IconIndices(), uneven) << "an invalid board is not shuffled, even when stuck";

    board->Pause();
    dealer.ShuffleBoard();  // no tiles: no pair can ever appear, so there is nothing to try
    board->Resume();
    // Capturing starts after the ShuffleBoard() call on the paused board, so nothing logged there
    // can satisfy the check below.
    LogCapture log;
    for (CellView* cell : Cells()) cell->Hide();
    EXPECT_FALSE(dealer.NeedsShuffle());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Active Cell Length is Zero, Cannot Shuffle"));
}

TEST_F(BoardDealTest, FadesRevealTileByTileByColumnsOrByRowsWithRisingPops) {
    std::set<std::string> ordersSeen;
    // Eight seeds give the random choice of order room to come out both ways; the last check needs
    // each at least once.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Random::Seed(seed);
        PlaceBoard({"aabb", "ccdd", "eeff"});
        BoardFade fade(*board, Store(), fadePop);
        fade.ShowAnimationFadeIn(0.5f);
        std::vector<Vector3> revealed;
        std::vector<CellView*> hiddenYet = Cells();
        // The cap of 60 frames ends the loop if a tile never appears; the size assertion then
        // reports it.
        for (int frame = 0; frame < 60 && !hiddenYet.empty(); ++frame) {
            host.Step();
            std::erase_if(hiddenYet, [&](CellView* c) {
                if (!c->view->ActiveSelf()) return false;
                revealed.push_back(c->WorldPosition());
                return true;
            });
        }
        ASSERT_EQ(revealed.size(), 12u);
        // With y pointing up, columns begin (0, 2), (0, 1), (0, 0) and rows begin (0, 2), (1, 2),
        // (2, 2). They part at the second tile, so one run cannot match both.
        auto byColumns = revealed, byRows = revealed;
        std::stable_sort(byColumns.begin(), byColumns.end(),
                         [](Vector3 a, Vector3 b) { return a.x != b.x ? a.x < b.x : a.y > b.y; });
        std::stable_sort(byRows.begin(), byRows.end(),
                         [](Vector3 a, Vector3 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
        // Twelve tiles over half a second: one reveal per frame, so the order is exact.
        const bool columns = revealed == byColumns;
        const bool rows = revealed == byRows;
        EXPECT_TRUE(columns || rows);
        ordersSeen.insert(columns ? "columns" : "rows");

        float lastPitch = 0;
        for (const PlayedSound& played : audio().Played()) {
            if (played.clip != kFadePopClip) continue;
            EXPECT_GE(played.pitch, lastPitch);
            EXPECT_LE(played.pitch, 2.f);
            lastPitch = played.pitch;
        }
        // Pops are spaced in time, so the last tile may be silent and the final pitch may stop
        // short of 2. With a pitch of 1 + done / 11, passing 1.5 takes a pop at the seventh tile
        // (1 + 6 / 11, about 1.55) or later.
        EXPECT_GT(lastPitch, 1.5f) << "the pops rise towards pitch 2";
        DestroyImmediate(&board->Owner());
    }
    EXPECT_EQ(ordersSeen.size(), 2u) << "both orders come up";
}

}  // namespace
}  // namespace ly
