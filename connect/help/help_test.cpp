/*
 * Runs the help button, the idle pulse and the auto-play against a placed board, moving time by
 * hand with host.StepSeconds. HelpTest wires a button, its stock, the idle detector and a scripted
 * advert source together; AutoPlayTest adds an auto-player to the same kind of board. A board is
 * placed first and then handed to the helps, the detector or the auto-player through
 * OnBoardGenerated, since the tests call that hook themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "connect/board/board_test_fixture.h"
#include "connect/help/auto_play_manager.h"
#include "connect/help/board_idle_detector.h"
#include "connect/help/button_help.h"
#include "connect/help/help_manager.h"
#include "connect/help/number_store.h"
#include "platform/engine/animator.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"

namespace ly {
namespace {

// An advert that either cannot be shown or is watched to the end, as the player chooses.
class ScriptedAds : public IAdsManager {
public:
    bool available = true;
    int shown = 0;
    // Answers before returning, so a test can check the outcome right after OnClick. A refused
    // advert calls failedToOpen alone; a watched one calls open, success and close in that order.
    void ShowReward(RewardCallbacks callbacks) override {
        ++shown;
        if (!available) {
            if (callbacks.failedToOpen) callbacks.failedToOpen();
            return;
        }
        if (callbacks.open) callbacks.open();
        if (callbacks.success) callbacks.success();
        if (callbacks.close) callbacks.close();
    }
    float GetBannerHeightInPixels() const override { return 0; }
    Event<>& OnRewardOpen() override { return _open; }

private:
    Event<> _open;
};

const std::vector<std::string> kOpenBoard{"abba", "cddc"};

class HelpTest : public BoardFixture {
protected:
    HelpTest() {
        GameObject* node = host.ActiveScene().CreateRoot("HelpButton");
        node->SetActive(false);  // wired first, as the game builds its buttons
        idle = node->AddComponent<BoardIdleDetector>();
        anim = node->AddComponent<Animator>();
        stock = node->AddComponent<NumberStore>();
        // Two free uses cover the first two presses, so a third one reaches the advert.
        stock->valueStore = &saved.MakeSaved<SavedDataIntObject>("HintStock", 2);
        stock->textView = node->AddComponent<Label>();
        stock->adsIcon = host.ActiveScene().CreateRoot("AdsIcon");
        button = node->AddComponent<ButtonHelp>();
        button->boardIdleDetector = idle;
        button->targetIdleTime = 10;
        button->anim = anim;
        button->numberStore = stock;
        button->adsManager = &ads;
        button->useBuff.Bind([this] { helps.HelpFindCouple(); });
        button->rewardNotReady.Bind([this] { ++notReady; });
        node->SetActive(true);
    }

    std::vector<CellView*> Hinted() const {
        std::vector<CellView*> hinted;
        for (CellView* cell : Cells())
            if (cell->ShowingHint()) hinted.push_back(cell);
        return hinted;
    }

    ScriptedAds ads;
    HelpManager helps;
    BoardIdleDetector* idle = nullptr;
    Animator* anim = nullptr;
    NumberStore* stock = nullptr;
    ButtonHelp* button = nullptr;
    int notReady = 0;
};

TEST_F(HelpTest, AHintMarksALinkablePairAndCostsOneUseThenAnAdvertPaysItAndRefills) {
    PlaceBoard(kOpenBoard);
    helps.OnBoardGenerated(board);
    button->OnClick();
    const auto hinted = Hinted();
    ASSERT_EQ(hinted.size(), 2u);
    EXPECT_EQ(hinted[0]->IconIndex(), hinted[1]->IconIndex());
    std::vector<Vector2Int> path;
    EXPECT_TRUE(board->CheckHaveLink(hinted[0]->WorldPosition(), hinted[1]->WorldPosition(), path));
    EXPECT_EQ(stock->Value(), 1);
    EXPECT_EQ(stock->textView->Text(), "1");
    EXPECT_FALSE(stock->adsIcon->ActiveSelf());

    button->OnClick();
    EXPECT_EQ(stock->Value(), 0);
    EXPECT_TRUE(stock->adsIcon->ActiveSelf()) << "an empty stock shows the advert icon";
    EXPECT_EQ(ads.shown, 0);

    // Clears the markers of the earlier hints, so the two counted below can only come from the
    // advert.
    for (CellView* cell : Cells()) cell->SetShowingHint(false);
    button->OnClick();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(Hinted().size(), 2u) << "the watched advert pays the hint";
    EXPECT_EQ(stock->Value(), ButtonHelp::StockAfterAdvert);
    EXPECT_EQ(notReady, 0);
}

TEST_F(HelpTest, NoAdvertToShowLeavesTheStockEmptyAndSaysSo) {
    PlaceBoard(kOpenBoard);
    helps.OnBoardGenerated(board);
    // An empty stock sends the press straight to the advert, which is refused here.
    stock->SetValue(0);
    ads.available = false;
    button->OnClick();
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(stock->Value(), 0);
    EXPECT_TRUE(Hinted().empty());
}

TEST_F(HelpTest, TheShuffleHelpReshufflesThePictures) {
    // A fixed seed keeps the shuffle repeatable; a free one could by chance deal the same layout
    // again and fail the inequality below.
    Random::Seed(3);
    PlaceBoard({"abcdefgh", "hgfedcba", "abcdefgh", "hgfedcba"});
    helps.OnBoardGenerated(board);
    const auto before = IconIndices();
    helps.HelpShuffle();
    // Gives the animated reshuffle time to finish before the pictures are compared.
    host.StepSeconds(1);
    EXPECT_NE(IconIndices(), before);
    // 4 rows of 8 tiles: a shuffle moves pictures and removes none.
    EXPECT_EQ(ShowingCount(), 32);
}

TEST_F(HelpTest, AnIdleBoardMakesTheButtonPulseUntilAPairIsRemoved) {
    PlaceBoard(kOpenBoard);
    std::vector<float> reports;
    idle->OnIdleTimeChanged().Subscribe([&](float seconds) { reports.push_back(seconds); });
    idle->OnBoardGenerated(board);
    // With a report each half second, the last one by 9.6 s is 9.5, just under the target of 10.
    // The next step reaches 10.1 s and brings the 20th report, 20 * 0.5 = 10.
    host.StepSeconds(9.6);
    EXPECT_FALSE(anim->GetBool("Zoom"));
    host.StepSeconds(0.5);
    // An assertion that ends the test, since reports[19] would read past the end of a shorter
    // list.
    ASSERT_GE(reports.size(), 20u);
    EXPECT_FLOAT_EQ(reports[19], 10.f) << "the count moves in half seconds";
    EXPECT_TRUE(anim->GetBool("Zoom")) << "pulsing from the report of 10 s";

    // y = 0 is the bottom row, the second string of kOpenBoard. Removing the pair leaves 6 of its
    // 8 tiles.
    TapSquare({1, 0});
    TapSquare({2, 0});  // the two 'd' tiles, side by side
    ASSERT_EQ(ShowingCount(), 6);
    host.StepSeconds(0.5);
    EXPECT_FALSE(anim->GetBool("Zoom")) << "a removed pair restarts the count";
    EXPECT_LE(reports.back(), 0.5f);

    // A new board starts its own count.
    idle->OnBoardGenerated(board);
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(reports.back(), 0.5f);
}

TEST(AutoPlaySpeedTest, FullBoardsPlayAtTheSetPaceAndNearlyEmptyOnesAtATenth) {
    struct Case {
        int tiles;
        float factor;
    };
    // The cases at 50 and 80 tiles pin the full speed, those at 9 and 0 the lowest one, and 25 a
    // point in between.
    for (const Case& c : {Case{50, 1.f}, Case{80, 1.f}, Case{25, 0.330625f}, Case{9, 0.1f}, Case{0, 0.1f}})
        EXPECT_NEAR(AutoPlayManager::SpeedFactor(c.tiles), c.factor, 1e-5f) << c.tiles << " tiles";
}

class AutoPlayTest : public BoardFixture {
protected:
    AutoPlayManager& MakeAutoPlay() {
        GameObject* node = host.ActiveScene().CreateRoot("AutoPlay");
        auto* autoPlay = node->AddComponent<AutoPlayManager>();
        return *autoPlay;
    }
};

TEST_F(AutoPlayTest, AutoPlayClearsAWholeBoard) {
    Random::Seed(11);
    PlaceBoard({"aabcdefg", "hgfedcbh", "efghabcd", "dcbahgfe"});
    int cleared = 0;
    board->OnBoardCleared().Subscribe([&] { ++cleared; });
    AutoPlayManager& autoPlay = MakeAutoPlay();
    board->OnBoardCleared().Subscribe([&] { autoPlay.OnBoardCleared(); });
    autoPlay.OnBoardGenerated(board);
    // Waits at most 120 simulated seconds, so a stalled auto-player fails the check below instead
    // of looping for good.
    for (int second = 0; second < 120 && !cleared; ++second) host.StepSeconds(1);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(ShowingCount(), 0);
}

TEST_F(AutoPlayTest, ALinkableSpecialCoupleIsPlayedFirst) {
    PlaceBoard({"abba", "cddc"});
    // The 'b' pair and the 'd' pair lie side by side and can be linked as well, so the special
    // couple goes first only if the auto-player prefers it.
    At({0, 1})->SetIsSpecial(true);  // the two 'a' tiles, linked round the top
    At({3, 1})->SetIsSpecial(true);
    std::vector<ICellView*> removed;
    board->OnBoardCollectCells().Subscribe([&](ICellView* first, ICellView* second) {
        removed.push_back(first);
        removed.push_back(second);
    });
    AutoPlayManager& autoPlay = MakeAutoPlay();
    autoPlay.OnBoardGenerated(board);
    // At most 200 steps of 0.05 s, 10 s in all. Small steps stop the loop close to the first
    // removal, so that a single pair has been recorded.
    for (int frame = 0; frame < 200 && removed.empty(); ++frame) host.StepSeconds(0.05);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_TRUE(removed[0]->IsSpecial() || removed[1]->IsSpecial());
    EXPECT_EQ(removed[0]->IconIndex(), 0);
}

}  // namespace
}  // namespace ly
