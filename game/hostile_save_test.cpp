// A save is outside input: whatever a damaged or edited file holds under a key, the game starts,
// warns about the value and plays on with the key's default. Each save is written to the data
// folder and read by the game's own store, as a player's file would be.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "connect/board/board_data.h"
#include "foundation/save/nrbf_writer.h"
#include "game/game_session_fixture.h"
#include "platform/file_system.h"

namespace ly::game {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// A saved board of the given tiles; grid square (0, 0) is always a tile of the board.
SavedValue BoardOf(std::vector<std::shared_ptr<CellData>> cells) {
    auto board = std::make_shared<BoardData>();
    for (auto& cell : cells) board->cells.Add(cell);
    return SavedObjectPtr(board);
}
std::shared_ptr<CellData> Tile(int x, int y, int iconIndex) {
    auto cell = std::make_shared<CellData>();
    cell->x = x;
    cell->y = y;
    cell->iconIndex = iconIndex;
    return cell;
}
SavedValue BoardWithoutCellList() {
    auto board = std::make_shared<BoardData>();
    board->cells = {};
    return SavedObjectPtr(board);
}

bool WarnedAbout(const LogCapture& log, const std::string& start) {
    for (const LogLine& line : log.Lines())
        if (line.level == LogLevel::Warning && line.text.rfind(start, 0) == 0) return true;
    return false;
}

struct KeyTable {
    std::string key;
    SavedValue fallback;  // what the key holds once the game has read it
    std::vector<SavedValue> hostile;
    std::string warning;                // the start of the warning line
    std::function<void()> use = [] {};  // reads the key where the game reads it later than start-up
};

std::vector<KeyTable> HostileSaves() {
    const std::string unusable = "\" is unusable";
    const std::vector<SavedValue> badAmounts{kNaN, kInfinity,       -kInfinity,
                                             -5.0, std::int32_t{3}, std::string("lots")};
    const std::vector<SavedValue> badIndexes{std::int32_t{-1}, kIntMin, std::string("x"), SavedValue(), 2.5};
    const std::vector<SavedValue> badSwitches{std::int32_t{1}, std::string("yes"), SavedValue()};
    return {
        {"LevelIndex", std::int32_t{0}, badIndexes, "Saved value \"LevelIndex" + unusable},
        {"RequireLevelIndexToGetPet", std::int32_t{5}, badIndexes,
         "Saved value \"RequireLevelIndexToGetPet" + unusable,
         [] { Services().requireLevelIndexToGetPet->Value(); }},
        {"Gold", 0.0, badAmounts, "Saved value \"Gold" + unusable},
        {"TurnOnRedLine", true, badSwitches, "Saved value \"TurnOnRedLine" + unusable,
         [] { Services().turnOnRedLine->Value(); }},
        {"SoundOn", true, badSwitches, "Saved value \"SoundOn" + unusable},
        {"MusicOn", true, badSwitches, "Saved value \"MusicOn" + unusable},
        {"UsingItemShop",
         std::string("fruits"),
         {std::string("no-such-skin"), std::string(""), std::int32_t{2}, SavedValue()},
         "Saved value \"UsingItemShop" + unusable},
        {"UnlockedShopItemfruits",
         true,
         {std::int32_t{1}, std::string("true")},
         "Saved value \"UnlockedShopItemfruits" + unusable},
        {"CurrentData",
         SavedValue(),
         {std::int32_t{7}, std::string("board"), SavedObjectPtr(std::make_shared<CellData>())},
         "Saved value \"CurrentData" + unusable},
        {"CurrentData",
         SavedValue(),
         {BoardWithoutCellList(), BoardOf({nullptr}), BoardOf({Tile(999, 999, 0)}),
          BoardOf({Tile(kIntMin, 0, 0)}), BoardOf({Tile(0, 0, 0), Tile(0, 0, 0)}), BoardOf({Tile(0, 0, -1)}),
          BoardOf({Tile(0, 0, kIntMin)})},
         "Saved board \"CurrentData\""},
    };
}

TEST(HostileSaveTest, EveryUnusableSavedValueFallsBackToItsDefaultWithAWarningAndTheGameStartsAndPlays) {
    for (const KeyTable& table : HostileSaves()) {
        for (std::size_t i = 0; i < table.hostile.size(); ++i) {
            SCOPED_TRACE(table.key + " case " + std::to_string(i) + ": " + DescribeValue(table.hostile[i]));
            Session game;
            DataDict save;
            save.SetData(table.key, table.hostile[i]);
            ReplaceFile(game.host.DataDir() + "/linkyard.dat", WriteNrbfStore(save));
            LogCapture log;
            game.StartAndReachTheBoard();
            if (testing::Test::HasFatalFailure()) return;
            table.use();
            EXPECT_TRUE(WarnedAbout(log, table.warning));
            EXPECT_TRUE(SameValue(Services().store->GetValue(table.key, SavedValue()), table.fallback))
                << DescribeValue(Services().store->GetValue(table.key, SavedValue()));
            EXPECT_EQ(game.Tiles().size() % 2, 0u);
            const std::size_t tiles = game.Tiles().size();
            ASSERT_TRUE(game.TapOnePair()) << "the board can be played";
            EXPECT_EQ(game.Tiles().size(), tiles - 2);
        }
    }
}

// Values at the edges of what a save may hold are played as they stand, without a warning.
TEST(HostileSaveTest, ALevelFarPastTheLastTemplateIsPlayedFromTheLoop) {
    for (std::int32_t level : {1000, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(level);
        Session game;
        DataDict save;
        save.SetData("LevelIndex", level);
        ReplaceFile(game.host.DataDir() + "/linkyard.dat", WriteNrbfStore(save));
        LogCapture log;
        game.StartAndReachTheBoard();
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_FALSE(WarnedAbout(log, "Saved value"));
        EXPECT_EQ(Services().levelIndex->Value(), level);
        EXPECT_TRUE(game.TapOnePair());
    }
}

// The player hears of a save that could not be read, and of saving that fails, in a toast.
TEST(HostileSaveTest, ADamagedSaveAndAFolderThatTakesNoSaveAreToldInAToast) {
    for (bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "damaged save" : "no save possible");
        Session game;
        const std::string path = game.host.DataDir() + "/linkyard.dat";
        if (damaged) std::ofstream(path) << "\x01 this is no save file";
        // As a read-only folder does (for any user): the replacement cannot be written.
        else
            std::filesystem::create_directories(path + ".tmp/blocked");
        game.StartAndReachTheBoard();
        if (testing::Test::HasFatalFailure()) return;
        std::vector<std::string> toasts;
        Services().toastEvent->EventShowToast.Subscribe(
            [&](const std::string& text) { toasts.push_back(text); });
        ASSERT_TRUE(game.TapOnePair());
        for (int i = 0; i < 3; ++i) {
            game.host.StepSeconds(4);
            Services().store->WaitForBackgroundWrite();
            game.host.Step();
        }
        ASSERT_EQ(toasts.size(), 1u) << "told once";
        if (damaged) {
            EXPECT_NE(toasts[0].find("could not be read"), std::string::npos) << toasts[0];
            EXPECT_NE(toasts[0].find(path + ".damaged-"), std::string::npos) << toasts[0];
        } else {
            EXPECT_NE(toasts[0].find("cannot save"), std::string::npos) << toasts[0];
            EXPECT_NE(toasts[0].find(path), std::string::npos) << toasts[0];
        }
    }
}

}  // namespace
}  // namespace ly::game
