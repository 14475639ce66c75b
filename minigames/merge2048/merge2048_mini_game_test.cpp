/*
 * Plays the 2048 mini-game through arrow keys, finger events and the start menu on a cut-down
 * scene, then checks the board, the gold and the save. A test calls Open first, since the other
 * helpers use the game pointer it sets. Restore then replaces the random deal with a known board
 * by saving it and having the game read it back. Move presses a key and waits for the slide to
 * end, after which Board gives the numbers by cell. The game and the fixture share the same data
 * and gold objects, so a test can read what a move wrote.
 */
#include "platform/engine.h"
#include "minigames/merge2048/merge2048_mini_game.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/save/binary_data_storage.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "minigames/merge2048/merge2048_popups.h"
#include "platform/keyboard.h"

namespace ly {
namespace {

const Template& TileTemplate() {
    return AssetRegistry::Create<Template>("Tile", [] {
        auto root = GameObject::Create("Tile");
        root->AddComponent<SpriteRenderer>();
        auto* tile = root->AddComponent<Merge2048::TileView>();
        tile->meshRenderer = root->GetComponent<SpriteRenderer>();
        // With two entries the colour index is log2 of the number modulo 2: 2 and 8 take the
        // second entry, 4 and 16 the first.
        tile->listColorData = {{Color::Black(), Color::White()}, {Color::Black(), Color::FromHex(0xeee4da)}};
        return root;
    });
}

const Template& SquareTemplate() {
    return AssetRegistry::Create<Template>("Square", [] {
        auto root = GameObject::Create("Square");
        root->AddComponent<BgCellView>();
        return root;
    });
}

// The 2048 template reduced to what the rules need: camera, backdrop, tiles and an inactive icon
// launcher, which pays every merge at once.
class Merge2048Test : public ::testing::Test, protected SavedSceneFixture {
protected:
    Merge2048Test() {
        gold.sourceData.objTarget = &store;
        gold.dataKey = "Gold";
        data.dataStore = &store;
    }

    Merge2048MiniGame& Open() {
        GameObject* root = SceneManager::ActiveScene().CreateRoot("Merge2048");
        // The root stays inactive until the fields are set, so that the game is enabled with its
        // references in place.
        root->SetActive(false);
        game = root->AddComponent<Merge2048MiniGame>();
        GameObject* cameraNode = root->CreateChild("Camera");
        cameraNode->GetTransform().SetLocalPosition({0, 0, -10});
        auto* view = cameraNode->AddComponent<MiniGameCamera::CameraView>();
        view->cameraView = cameraNode->AddComponent<Camera>();
        GameObject* bg = root->CreateChild("Backdrop");
        auto* backdrop = bg->AddComponent<Merge2048::BoardBgView::BoardBackgroundView>();
        backdrop->bgCellView = &SquareTemplate();
        backdrop->cellParent = root;
        GameObject* icons = root->CreateChild("Icons");
        icons->SetActive(false);
        game->iconFlyUpGenerator = icons->AddComponent<IconFlyUp>();
        game->iconFlyUpGenerator->uiCamera = view->cameraView;
        game->dataStore = &data;
        game->boardBg = backdrop;
        game->cameraView = view;
        game->tileStore = root->CreateChild("Tiles");
        game->tileViewTemplate = &TileTemplate();
        game->moneyStoreObject = &gold;
        // Counting the calls lets a test tell a single end from a repeated one.
        game->onWin.Bind([this] { ++wins; });
        root->SetActive(true);
        return *game;
    }

    // Saves a board written as rows from the top ("2 2 . ."), then restores it.
    void Restore(const std::vector<std::string>& rows) {
        Merge2048DataStore::DataList list = Merge2048DataStore::DataList::New();
        int n = static_cast<int>(rows.size());
        for (int r = 0; r < n; ++r) {
            std::istringstream cells(rows[static_cast<std::size_t>(r)]);
            std::string cell;
            for (int x = 0; cells >> cell; ++x) {
                // The skip still runs the loop's increment, so a dot uses up a column: in "2 . .
                // 2" the second tile gets x = 3.
                if (cell == ".") continue;
                auto entry = std::make_shared<Merge2048DataStore::Data>();
                // Rows are written from the top but y grows upward, so of four rows the first gets
                // y = 3 and the last y = 0.
                entry->gridPosition = std::make_shared<Int2>(x, n - 1 - r);
                entry->number = std::stoi(cell);
                list.Add(entry);
            }
        }
        // The save has to come first, because RestoreData takes the board from the data store.
        data.SaveData(list);
        game->RestoreData();
    }

    // The key is the tile's rounded cell, so two tiles on one cell would collapse into one entry;
    // read the board once the slide has ended.
    std::map<std::pair<int, int>, int> Board() {
        std::map<std::pair<int, int>, int> board;
        for (auto* tile : game->ActiveTiles())
            board[{tile->GridPosition().x, tile->GridPosition().y}] = tile->Number();
        return board;
    }

    // The wait ends when no tile is moving, and the extra step puts the checks after the frame in
    // which the slide ended.
    void Move(Vector2Int dir) {
        ArrowKeys::Press(dir);
        host.StepUntil([this] { return !game->MovingTile(); }, 120);
        host.Step();
    }

    Merge2048DataStore& data = AssetRegistry::Create<Merge2048DataStore>("Merge2048Data");
    MoneyStoreObject& gold = AssetRegistry::Create<MoneyStoreObject>("Gold");
    Merge2048MiniGame* game = nullptr;
    int wins = 0;
};

// The default board size is 4, so four tiles are dealt. The deal must not create a save, because
// the menu shows Continue whenever saved data exists.
TEST_F(Merge2048Test, OpeningDealsBoardSizeTilesAndSavesNothing) {
    Open();
    EXPECT_EQ(game->ActiveTiles().size(), 4u);
    EXPECT_FALSE(data.CheckHaveSavedData());
}

TEST_F(Merge2048Test, ARowOfTwosMergesIntoTwoFoursAndPaysFour) {
    Open();
    Restore({". . . .", ". . . .", ". . . .", "2 2 2 2"});
    Move({1, 0});
    std::map<std::pair<int, int>, int> board = Board();
    EXPECT_EQ((board[{2, 0}]), 4);
    EXPECT_EQ((board[{3, 0}]), 4);
    EXPECT_EQ(board.size(), 3u);  // the two fours and the new tile
    // Each of the two merges makes a 4 and pays half of it, so 2 + 2 = 4.
    EXPECT_DOUBLE_EQ(gold.Money(), 4);
    // The board was saved after the move, new tile included.
    EXPECT_EQ(data.GetSavedData().Count(), 3u);
}

TEST_F(Merge2048Test, AMoveThatMovesNothingAddsNoTileAndSavesNothing) {
    Open();
    // The bottom row is full and has no equal neighbours, so a move to the left shifts and merges
    // nothing.
    Restore({". . . .", ". . . .", ". . . .", "2 4 8 16"});
    // Restore has itself written a save. Without this deletion the last check would find that one,
    // whatever the move did.
    store.DeleteData(data.dataKey);
    Move({-1, 0});
    EXPECT_EQ(Board().size(), 4u);
    EXPECT_FALSE(data.CheckHaveSavedData());
}

TEST_F(Merge2048Test, SwipesReadPastAFifthOfACellAndNotFromControls) {
    Open();
    Restore({". . . .", ". . . .", ". . . .", "2 . . 2"});
    Camera* camera = game->cameraView->GetCamera();
    // The points are chosen in cells and turned into screen points: tiny is 0.15 of a cell from
    // the start, under the 0.2 threshold, and far is 0.8 of a cell to the left.
    Vector2 from = camera->WorldToScreenPoint({1, 1, 0}).XY();
    Vector2 tiny = camera->WorldToScreenPoint({1.15f, 1, 0}).XY();
    Vector2 far = camera->WorldToScreenPoint({0.2f, 1, 0}).XY();

    // Started over a control: never moves.
    host.FingerDown(from, 0, true);
    host.FingerMove(far);
    host.StepFrames(3);
    host.FingerUp(far);
    host.StepFrames(30);
    // A left move would have merged the two 2s into a 4 on this cell, so a 2 shows that the swipe
    // was ignored.
    EXPECT_EQ((Board()[{0, 0}]), 2);

    host.FingerDown(from);
    host.FingerMove(tiny);
    host.StepFrames(3);
    EXPECT_FALSE(game->MovingTile());
    // The finger has not been lifted since the short movement, so the same touch can still become
    // a swipe.
    host.FingerMove(far);
    host.StepFrames(30);
    host.FingerUp(far);
    host.StepFrames(2);
    EXPECT_EQ((Board()[{0, 0}]), 4);
    EXPECT_DOUBLE_EQ(gold.Money(), 2);
}

TEST_F(Merge2048Test, PlayedToAFullBoardTheGameEndsAndForgetsItsSave) {
    // The seed is set before Open so that it covers the opening deal too.
    Random::Seed(4);
    Open();
    double paid = 0;
    // Sweep the directions until the board locks; every merge pays half its new number.
    const Vector2Int sweep[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int move = 0; move < 5000 && wins == 0; ++move) {
        std::map<std::pair<int, int>, int> before = Board();
        Move(sweep[move % 4]);
        // Merging keeps the sum of the numbers and a new tile raises it, so an equal board means
        // that nothing moved. The next direction is then tried at once.
        if (Board() == before) Move(sweep[(move + 1) % 4]);
        host.StepFrames(2);
        // The game-over effect takes time; these seconds let it finish and call onWin, which ends
        // the loop.
        if (game->IsGameOvered()) host.StepSeconds(3);
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(game->ActiveTiles().size(), 16u);
    EXPECT_FALSE(data.CheckHaveSavedData());
    for (auto* tile : game->ActiveTiles()) EXPECT_FLOAT_EQ(tile->GrayFactor(), 1);
    // Gold paid equals half of every number made by merging: the total on the board minus what
    // was dealt, which cannot be recovered here, so check it is positive and a whole number of 2s.
    paid = gold.Money();
    EXPECT_GT(paid, 0);
    // The smallest merge makes a 4 and pays 2, and larger ones pay 4, 8 and so on, so the total is
    // even.
    EXPECT_EQ(static_cast<long long>(paid) % 2, 0);
}

TEST_F(Merge2048Test, TheMenuContinuesTheSavedBoardAfterARestart) {
    std::string folder = Application::PersistentDataPath();
    {
        auto& file = AssetRegistry::Create<BinaryDataStorage>("file");
        file.fileName = "merge.dat";
        data.dataStore = &file;
        Open();
        Restore({". . . .", ". . . .", "4 . . .", "2 . . 2"});
        Move({-1, 0});
        // The store is written out before the game goes, so that the second store has a file to
        // read.
        file.SaveData(true);
        // The game pointer refers to a destroyed component from here until the next Open sets it
        // again.
        DestroyImmediate(&game->Owner());
    }
    // A fresh store reads the file again, as the game does after a restart.
    auto& reread = AssetRegistry::Create<BinaryDataStorage>("reread");
    reread.fileName = "merge.dat";
    data.dataStore = &reread;
    Open();
    GameObject* popupNode = SceneManager::ActiveScene().CreateRoot("Menu");
    popupNode->SetActive(false);
    auto* menu = popupNode->AddComponent<Merge2048::Popups::PopupMenu>();
    menu->dataStore = &data;
    menu->miniGame = game;
    menu->buttonContinue = popupNode->CreateChild("Continue");
    menu->Open();
    EXPECT_TRUE(menu->buttonContinue->ActiveSelf());
    menu->ButtonContinue();
    // The move to the left merged the bottom 2s into a 4 at (0, 0) and left the 4 at (0, 1) alone,
    // since the two lie in different rows. The third entry is the tile added after that move.
    std::map<std::pair<int, int>, int> board = Board();
    EXPECT_EQ((board[{0, 0}]), 4);
    EXPECT_EQ((board[{0, 1}]), 4);
    EXPECT_EQ(board.size(), 3u);
}

// Opening saves nothing, so RestoreData finds a blank save and must return with the dealt tiles
// untouched.
TEST_F(Merge2048Test, RestoringNothingLogsAndKeepsTheBoard) {
    Open();
    std::map<std::pair<int, int>, int> dealt = Board();
    LogCapture log;
    game->RestoreData();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saved Data Is Blank! RETURN!"));
    EXPECT_EQ(Board(), dealt);
    EXPECT_THROW(game->MoveAllTile({1, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace ly
