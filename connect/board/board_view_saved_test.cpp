/*
 * Saves a board in play, destroys it, sets up a fresh one and checks which tiles, indices and gold
 * come back. The record travels from the board into a data storage and is read during set-up, so
 * the storage, the record and any listener must be in place before Setup() runs. A record that
 * fails the board's checks is dropped whole and a new board is dealt, with the in-game gold set
 * back to 0. The parameterised tests repeat this with two kinds of storage and with hand-made
 * records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "connect/board/board_test_fixture.h"
#include "foundation/save/binary_data_storage.h"
#include "foundation/save/json_data_storage.h"

namespace ly {
namespace {

// The a tiles link over the top in three segments, worth 30 gold; the b tiles at (1, 1) and (1, 0)
// are neighbours, worth 10. The gold totals below rest on this.
const std::vector<std::string> kLayout{"abca", "dbcd"};

// A saved board of (x, y, icon index) records.
std::shared_ptr<BoardData> Saved(std::initializer_list<std::array<int, 3>> cells) {
    // Nothing is checked here, so a case can name a square off the board: {4, 0, 1} becomes x 4, y
    // 0, index 1.
    auto data = std::make_shared<BoardData>();
    for (auto [x, y, icon] : cells) {
        auto cell = std::make_shared<CellData>();
        cell->x = x;
        cell->y = y;
        cell->iconIndex = icon;
        data->cells.Add(cell);
    }
    return data;
}

class BoardSavedTest : public BoardFixture {
protected:
    // The game closes and comes back: the board is written to the store, its scene object goes
    // without a clean-up, and a fresh copy of the same template is set up.
    void Restart() {
        // Saving comes first because the record is read from the live tiles. Clean() must not be
        // called here, as it would drop that record.
        board->SaveData();
        DestroyImmediate(&board->Owner());
        PlaceBoardAsDealt(Squares(kLayout));
    }
};

TEST_F(BoardSavedTest, ARestartInTheMiddleOfALevelResumesIt) {
    PlaceBoard(kLayout);
    TapSquare({0, 1});
    TapSquare({3, 1});
    ASSERT_EQ(goldInGame.Value(), 30);
    const auto indices = IconIndices();

    Restart();
    EXPECT_FALSE(At({0, 1})->Showing());
    EXPECT_FALSE(At({3, 1})->Showing());
    EXPECT_EQ(IconIndices(), indices);
    EXPECT_EQ(goldInGame.Value(), 30) << "the gold earned on the board still counts";

    host.StepSeconds(1);
    // The b pair adds one segment: 30 + 10 = 40 gold, and 6 - 2 = 4 tiles stay.
    TapSquare({1, 1});
    TapSquare({1, 0});
    EXPECT_EQ(ShowingCount(), 4) << "only the new board answers the taps";
    EXPECT_EQ(goldInGame.Value(), 40);
}

TEST_F(BoardSavedTest, APausedBoardSavesTheTilesItHid) {
    PlaceBoard(kLayout);
    TapSquare({1, 1});
    TapSquare({1, 0});
    const auto indices = IconIndices();
    // Pausing hides the six remaining tiles. If only showing tiles were saved, the record would be
    // empty, pass the checks and come back as a cleared board.
    board->Pause();

    Restart();  // the game was closed while a mini-game was open
    EXPECT_EQ(ShowingCount(), 6);
    EXPECT_EQ(IconIndices(), indices);
    EXPECT_FALSE(At({1, 1})->Showing());
}

struct StoreKind {
    const char* name;
    std::function<AbstractDataStorage&(const std::string& name)> make;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages
// instead of the struct's raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class BoardFileTest : public BoardSavedTest, public ::testing::WithParamInterface<StoreKind> {};

TEST_P(BoardFileTest, ABoardWrittenToTheSaveFileIsRestoredFromIt) {
    AbstractDataStorage& written = GetParam().make("written");
    // Both storages use this file name but are separate objects, so the second can get the board
    // only through the file.
    written.fileName = "board";
    PlaceBoard(kLayout);
    board->dataSource = &written;
    TapSquare({1, 1});
    TapSquare({1, 0});
    const auto indices = IconIndices();
    // The board puts its record into the storage, then the storage writes its file; the reader
    // needs both steps.
    board->SaveData();
    written.SaveData(true);
    DestroyImmediate(&board->Owner());

    AbstractDataStorage& read = GetParam().make("read");
    read.fileName = "board";
    // AttachBoard() leaves set-up to the caller, so the storage can be replaced before Setup()
    // reads from it.
    AttachBoard(Squares(kLayout)).dataSource = &read;
    board->Setup();
    EXPECT_EQ(ShowingCount(), 6);
    EXPECT_FALSE(At({1, 1})->Showing());
    EXPECT_EQ(IconIndices(), indices);
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardFileTest,
                         ::testing::Values(StoreKind{"Binary",
                                                     [](const std::string& name) -> AbstractDataStorage& {
                                                         return AssetRegistry::Create<BinaryDataStorage>(
                                                             name);
                                                     }},
                                           StoreKind{"Json",
                                                     [](const std::string& name) -> AbstractDataStorage& {
                                                         return AssetRegistry::Create<JsonDataStorage>(name);
                                                     }}),
                         [](const ::testing::TestParamInfo<StoreKind>& testCase) {
                             return std::string(testCase.param.name);
                         });

// The restored flag tells whether the record was accepted, seen by the gold being kept; the saved
// pictures may still be dealt again. An empty sortedIndices skips that comparison.
struct RestoreCase {
    const char* name;
    std::shared_ptr<BoardData> saved;
    int showing;  // tiles on the board after set-up
    bool restored;
    std::vector<int> sortedIndices;  // of the tiles on the board, when the case fixes them
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class BoardRestoreTest : public BoardSavedTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BoardRestoreTest, ASavedBoardIsRestoredOnlyWhenEverySavedSquareHasATile) {
    const RestoreCase& c = GetParam();
    if (c.saved) saved.store.SetData(SavedBoard::CurrentDataKey, c.saved);
    goldInGame.SetValue(40);
    int cleared = 0;
    // Subscribed before Setup(), because an empty restored board reports itself cleared during
    // set-up.
    AttachBoard(Squares(kLayout)).OnBoardCleared().Subscribe([&] { ++cleared; });
    board->Setup();

    EXPECT_EQ(ShowingCount(), c.showing);
    EXPECT_EQ(goldInGame.Value(), c.restored ? 40 : 0) << "a board dealt afresh starts its gold at 0";
    EXPECT_EQ(cleared, c.showing == 0 ? 1 : 0) << "an empty board offers the level result again";
    if (!c.sortedIndices.empty()) {
        auto indices = IconIndices();
        std::sort(indices.begin(), indices.end());
        EXPECT_EQ(indices, c.sortedIndices);
    }
}

// The layout's x runs from 0 to 3, so the one square (4, 0) rejects its whole record and eight
// tiles are dealt. The odd group passes those checks: its four squares and the gold stay, while
// its pictures are dealt again as two pairs.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardRestoreTest,
    ::testing::Values(
        RestoreCase{"NothingSaved", nullptr, 8, false, {0, 0, 1, 1, 2, 2, 3, 3}},
        RestoreCase{"FitsTheBoard", Saved({{2, 0, 5}, {2, 1, 5}}), 2, true, {5, 5}},
        RestoreCase{"SquareWithoutATile",
                    Saved({{2, 0, 5}, {2, 1, 5}, {4, 0, 1}}),
                    8,
                    false,
                    {0, 0, 1, 1, 2, 2, 3, 3}},
        // Indices 5 and 25 show the same one of twenty pictures: three tiles of it cannot pair up.
        RestoreCase{"OddPictureGroupIsDealtAgain",
                    Saved({{2, 0, 5}, {2, 1, 5}, {0, 0, 25}, {1, 0, 6}}),
                    4,
                    true,
                    {0, 0, 1, 1}},
        RestoreCase{"EmptyBoard", Saved({}), 0, true, {}}),
    [](const ::testing::TestParamInfo<RestoreCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(BoardSavedTest, CleaningUpDropsTheSavedBoard) {
    PlaceBoard(kLayout);
    // Saved first, so that there is a record for Clean() to drop.
    board->SaveData();
    board->Clean();
    EXPECT_EQ(saved.store.GetData<std::shared_ptr<BoardData>>(SavedBoard::CurrentDataKey, nullptr), nullptr);
    TapSquare({0, 1});
    EXPECT_TRUE(board->SelectingCells().empty()) << "a cleaned board no longer listens to touches";
}

}  // namespace
}  // namespace ly
