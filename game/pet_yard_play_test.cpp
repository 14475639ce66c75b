// The pet yard as a player meets it, headless and seeded: the first boards are played until the yard
// opens at its level with the free egg, eggs hatch on the device clock, pets walk, drop hearts, answer
// taps with gold, fall asleep and wake on the food they wish for from the food shop; time away is
// offered back; a pet is sold; and a restart from the written files finds everything as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/saved/money_store_object.h"
#include "game/game_session_fixture.h"
#include "game/yard/pet_yard.h"
#include "online/views/popup_leaderboard.h"
#include "pets/behaviour/pet_view.h"
#include "pets/eggs/popup_shop_egg.h"
#include "pets/food/popup_shop_food.h"
#include "pets/kinds/popup_sell_pet.h"
#include "pets/offline/popup_offline_earning.h"
#include "pets/popup/popup_pet.h"
#include "pets/yard/pet_area_view.h"
#include "platform/engine.h"
#include "platform/headless/fake_analytics.h"
#include "platform/headless/fake_local_notifications.h"
#include "platform/headless/fake_mobile_ads.h"
#include "rewards/daily/popup_daily_reward.h"
#include "rewards/gifts/popup_gift.h"
#include "rewards/rate_share/popup_rate.h"
#include "shell/text/localized_texts.h"

namespace ly::game {
namespace {

// Searches depth first and tests the root itself before its children; the first match in child
// order wins. Inactive objects are found too, which the tests on hidden pointers need.
GameObject* FindUnder(GameObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (GameObject* found = FindUnder(*root.GetChild(i), name)) return found;
    return nullptr;
}

class PetYardPlayTest : public ::testing::Test {
protected:
    // Each test begins at nine in the morning with local time equal to UTC, so a value from
    // DateTime::Now can be handed back to SetUtcNow.
    PetYardPlayTest() {
        DeviceClock::SetLocalOffset(TimeSpan::Zero());
        DeviceClock::SetUtcNow(DateTime(2026, 3, 14, 9, 0, 0, DateTimeKind::Utc));
    }
    // The device clock is shared by the whole process, so it goes back to the system's time for
    // whatever test runs next.
    ~PetYardPlayTest() override { DeviceClock::UseSystemClock(); }

    void Start(Session& session) {
        session.StartAndReachTheBoard(
            {.adsSdk = &adverts, .analyticsSdk = &analytics, .notifications = &notices});
        session.host.StepSeconds(3);  // adverts load
    }
    // Looked up afresh on each call because a restarted session has a scene of its own. The result
    // of Find is used unchecked, so the game scene must be active by then.
    PetAreaView* Yard() { return SceneManager::ActiveScene().Find("PetYard")->GetComponent<PetAreaView>(); }
    PetYardScreen* Screen() {
        return SceneManager::ActiveScene().Find("PetYardScreen")->GetComponent<PetYardScreen>();
    }
    PetContent& Content() { return *Services().petContent; }
    template <typename P>
    P* Popup() {
        return Services().popupEvent->GetPopupManager()->GetPopup<P>();
    }
    // Aims at the centre of the object's bounds on screen, then steps 0.2 seconds so the tap can
    // take effect. A failed assertion here leaves only this helper; a caller that must stop as
    // well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void TapUi(HeadlessHost& host, GameObject& object) {
        ASSERT_TRUE(object.ActiveInHierarchy()) << object.Name();
        host.Tap(UiSpaceOf(object).ScreenBounds().Center());
        host.StepSeconds(0.2);
    }
    // The search is limited to one subtree because names recur: both shops have a "Close", and the
    // pet popup and the sale popup each have a "Sell".
    void TapNamed(HeadlessHost& host, GameObject& under, const std::string& name) {
        GameObject* object = FindUnder(under, name);
        ASSERT_NE(object, nullptr) << name;
        TapUi(host, *object);
    }
    // A tap on a yard picture, through the yard's camera, as a finger would.
    void TapWorld(HeadlessHost& host, Vector3 world) {
        Vector3 screen = Yard()->cam->WorldToScreenPoint(world);
        host.Tap({screen.x, screen.y});
        host.StepSeconds(0.1);
    }
    // Collected anew on each call, in the order of the yard's own list, so the result reflects
    // hatches and sales made since the last one.
    std::vector<PetView*> PetViews() {
        std::vector<PetView*> views;
        for (IPetView* view : Yard()->ListGeneratedPet())
            views.push_back(dynamic_cast<PetView*>(&view->Self()));
        return views;
    }
    // Buys the cheapest egg from the yard's shop, lets the clock pass its hatching time and taps it.
    void HatchABoughtEgg(HeadlessHost& host) {
        // Needs an empty nest and the yard on screen. The first shop row is taken to be the first
        // egg of the content, which the check on CurrentEggData below confirms.
        EggData* egg = Content().eggs->data[0];
        // The price is added to whatever gold is there, so the egg can be paid for at any point of
        // a test.
        Services().gold->SetMoney(Services().gold->Value() + egg->cost);
        TapNamed(host, *SceneManager::ActiveScene().Find("YardCanvas"), "Eggs");
        auto rows = Popup<PopupShopEgg>()->Owner().GetComponentsInChildren<ShopEgg::ItemView>();
        ASSERT_FALSE(rows.empty());
        TapUi(host, *rows[0]->buttonBuyView->groupActive);
        ASSERT_EQ(Yard()->CurrentEggData(), egg);
        // Advancing the clock runs no frames; the 1.5 seconds stepped afterwards give the yard
        // time to see that the egg is ready.
        DeviceClock::Advance(TimeSpan::FromSeconds(egg->totalTimeToOpenEgg));
        host.StepSeconds(1.5);
        // Counted just before the tap, so that the increase by one can only come from this hatch.
        const int owned = Content().pets->OwnedPetCount();
        TapWorld(host, Yard()->eggStore->GetTransform().Position());
        ASSERT_EQ(Content().pets->OwnedPetCount(), owned + 1);
    }
    // A game started at the yard's level, with the yard on screen. The board's own play is the game
    // play tests' subject; here the player is put at the yard's level.
    void StartAtTheYard(Session& game) {
        // Setting the level does not open the yard at once; it is waited for before the screen is
        // shown.
        Start(game);
        Services().levelIndex->SetValue(Services().requireLevelIndexToGetPet->Value());
        ASSERT_TRUE(game.host.StepUntil([&] { return Yard()->IsOpen(); }, 300));
        Screen()->Show();
    }
    // A new player's way there: every board before the yard's level cleared pair by pair with taps,
    // and the result popup's "Next" tapped, closing whatever offer opens by itself on the way.
    void PlayToTheYardsLevel(Session& game) {
        HeadlessHost& host = game.host;
        const int required = Services().requireLevelIndexToGetPet->Value();
        // Each pass must raise the level by exactly one, which the last assertion of the loop
        // checks; without that the loop might never end.
        while (Services().levelIndex->Value() < required) {
            const int level = Services().levelIndex->Value();
            // An open offer would lie over the board and take the taps meant for its tiles.
            CloseOffers(host);
            game.ClearTheBoard();
            ASSERT_TRUE(host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 600)) << level;
            host.StepSeconds(2);
            TapNamed(host, game.ResultPopup()->Owner(), "Next");
            host.StepSeconds(1.5);
            ASSERT_EQ(Services().levelIndex->Value(), level + 1);
        }
        // The last "Next" can bring up an offer too, and the caller expects a clear screen.
        CloseOffers(host);
    }
    // A popup is closed by a button whose name starts with "Close" or ends with "Later", such as
    // "CloseDailyCorner" or "RateLater"; if several match, the last one found is tapped. A popup
    // without such a button fails the test, since a player could not leave it.
    void CloseOffers(HeadlessHost& host) {
        for (ly::Popup* popup : Services().popupEvent->GetPopupManager()->GetShowingPopup()) {
            Button* close = nullptr;
            for (Button* button : popup->Owner().GetComponentsInChildren<Button>())
                if (button->Owner().Name().starts_with("Close") || button->Owner().Name().ends_with("Later"))
                    close = button;
            ASSERT_NE(close, nullptr) << popup->Owner().Name() << " opened by itself and has no close button";
            TapUi(host, close->Owner());
        }
    }

    // The fakes belong to the fixture and the sessions only get pointers to them, so they outlive
    // each session and can serve both sides of a restart.
    FakeMobileAds adverts;
    FakeAnalytics analytics;
    FakeLocalNotifications notices;
};

// Two sessions share one data directory. The first plays the whole story and ends with its block;
// the second starts from what was written and is compared with values noted in the first.
TEST_F(PetYardPlayTest, FromTheFreeEggToAFedPetAndTheOfflineHeartsThenASaleAndARestartKeepsEverything) {
    KeptDataDir dataDir;
    LogCapture log;
    // Keyed by id or name and holding plain values, because the assets of the first session cannot
    // be compared once it has ended.
    std::map<std::string, std::vector<float>> petsBefore;
    std::map<std::string, int> foodsBefore;
    std::map<std::string, bool> eggsBefore;
    double heartsBefore = 0;
    {
        Session game(dataDir.path.string());
        HeadlessHost& host = game.host;
        Start(game);
        host.StepSeconds(2);
        EXPECT_FALSE(Yard()->IsOpen()) << "closed below its level";
        // The wrapper stops the test when an assertion inside the helper fails; otherwise the
        // following steps would run on a board that never reached the yard's level.
        ASSERT_NO_FATAL_FAILURE(PlayToTheYardsLevel(game));
        ASSERT_TRUE(host.StepUntil([&] { return Yard()->IsOpen(); }, 300));

        // The free egg is on show and ready; the yard is opened from its button on the board screen.
        IEggData* freeEgg = Yard()->CurrentEggData();
        // The free egg is the first of the content and can be opened without moving the clock,
        // unlike the bought one further down.
        ASSERT_NE(freeEgg, nullptr);
        EXPECT_EQ(freeEgg->Id(), Content().eggs->data.front()->Id());
        EXPECT_TRUE(freeEgg->CanOpen());
        TapNamed(host, *SceneManager::ActiveScene().Find("YardEntryCanvas"), "PetYard");
        ASSERT_TRUE(Screen()->Showing());
        TapWorld(host, Yard()->eggStore->GetTransform().Position());
        ASSERT_EQ(Content().pets->OwnedPetCount(), 1);
        ASSERT_EQ(PetViews().size(), 1u);
        PetView* pet = PetViews()[0];
        EXPECT_EQ(pet->TargetData()->Star(), freeEgg->TargetPetStar());

        // It walks, drops its hearts, and a tap makes it drop a gold.
        float x0 = pet->GetTransform().Position().x;
        // Position and hearts are noted after the hatch and before the eight seconds of walking,
        // so both comparisons measure only that stretch.
        double hearts0 = Services().heart->Value();
        host.StepSeconds(8);
        EXPECT_NE(pet->GetTransform().Position().x, x0) << "it walks";
        EXPECT_GE(Services().heart->Value(), hearts0 + pet->TargetData()->GoldValueToDrop())
            << "the first drop";
        // The tap is worth exactly one gold, but it is dropped first and counted later, hence the
        // six seconds before the check.
        double gold0 = Services().gold->Value();
        TapWorld(host, pet->picture->GetTransform().Position());
        host.StepSeconds(6);
        EXPECT_DOUBLE_EQ(Services().gold->Value(), gold0 + 1);

        // Its 30 seconds of walking are spent: it sleeps and wishes for a food.
        ASSERT_TRUE(host.StepUntil([&] { return pet->AliveData()->ToBeAsleep(); }, 60 * 60));
        // Half a second is left after falling asleep before the wish bubble is read.
        host.StepSeconds(0.5);
        IFoodData* wish = pet->WishBubbleView()->WishData();
        ASSERT_NE(wish, nullptr);
        // With none of the wished food in stock, the next tap on the pet has to lead to the shop
        // rather than feed it.
        EXPECT_EQ(wish->Owned(), 0);
        TapWorld(host, pet->picture->GetTransform().Position());
        auto* foodShop = Popup<PopupShopFood>();
        ASSERT_TRUE(foodShop->Showing()) << "without its food a tap opens the food shop";
        // The row is found by the wished food itself, not by its place in the shop, because which
        // food a pet wishes for is not fixed here.
        ShopFood::ItemView* row = nullptr;
        for (auto* candidate : foodShop->Owner().GetComponentsInChildren<ShopFood::ItemView>())
            if (candidate->FoodData() == wish) row = candidate;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->bgHighLight->ActiveSelf()) << "its stock is short of the pets wishing for it";
        TapUi(host, *row->buttonBuyView->groupActive);
        EXPECT_EQ(wish->Owned(), 1);
        EXPECT_TRUE(pet->AliveData()->ToBeAsleep()) << "buying alone does not wake it";
        // The shop has to go first, as it would cover the pet. The tap that follows then feeds it,
        // taking the stock from 1 to 0.
        TapNamed(host, foodShop->Owner(), "Close");
        TapWorld(host, pet->picture->GetTransform().Position());
        EXPECT_EQ(wish->Owned(), 0);
        // TapWorld steps 0.1 seconds after the tap, so a little of the refilled time is already
        // spent; one second of slack allows for that.
        EXPECT_GT(pet->AliveData()->AwakeTimeRemain, pet->TargetData()->MaxAliveTime() - 1);

        // A bought egg hatches once the device clock has moved on by its hatching time.
        EggData* rare = Content().eggs->data[1];
        // The second egg of the content is expected to be of the Rare rarity; the check after
        // hatching depends on it.
        Services().gold->SetMoney(Services().gold->Value() + rare->cost);
        TapNamed(host, *SceneManager::ActiveScene().Find("YardCanvas"), "Eggs");
        auto* eggShop = Popup<PopupShopEgg>();
        ASSERT_TRUE(eggShop->Showing());
        auto rows = eggShop->Owner().GetComponentsInChildren<ShopEgg::ItemView>();
        ASSERT_EQ(rows.size(), Content().eggs->data.size());
        TapUi(host, *rows[1]->buttonBuyView->groupActive);
        EXPECT_FALSE(eggShop->Showing());
        ASSERT_EQ(Yard()->CurrentEggData(), rare);
        // The same egg is refused before the clock moves and hatches after it, which shows that
        // the waiting time is what counts.
        EXPECT_FALSE(rare->CanOpen());
        DeviceClock::Advance(TimeSpan::FromSeconds(rare->totalTimeToOpenEgg));
        host.StepSeconds(1.5);
        TapWorld(host, Yard()->eggStore->GetTransform().Position());
        ASSERT_EQ(Content().pets->OwnedPetCount(), 2);
        bool rareHatched = false;
        for (PetUpgradeData* kind : Content().pets->data)
            rareHatched |= kind->star == PetStar::Rare && kind->HaveOwned();
        EXPECT_TRUE(rareHatched) << "the egg hatches into its rarity";

        // Three hours in the background: the offer is for the capped two hours, doubled by an advert.
        double expected = 0;
        // Sums drop times speed times count over the kinds, then multiplies by the capped minutes
        // and the factor. One pet with a drop of 10 and a speed of 0.1 would earn 10 * 0.1 * 120 *
        // 1.5 = 180 with a cap of 120 and a factor of 1.5.
        for (PetUpgradeData* kind : Content().pets->data)
            expected += kind->goldValueToDrop * kind->petGoldGenerateSpeed * kind->OwnedPetCount();
        expected *= Content().yard.offlineMaxMin * Content().yard.offlineGoldFactor;
        host.Pause();
        host.Step();
        EXPECT_NE(notices.Find(Content().yard.reminderNoticeId), nullptr)
            << "the daily reminders are scheduled";
        // The clock moves between Pause and Resume, so the three hours count as time away. They
        // are 180 minutes, more than the cap, which is why the sum uses offlineMaxMin.
        DeviceClock::Advance(TimeSpan::FromHours(3));
        host.Resume();
        host.Step();
        auto* offline = Popup<PopupOfflineEarning>();
        ASSERT_TRUE(offline->Showing());
        EXPECT_EQ(offline->Count(), int(expected));
        double hearts1 = Services().heart->Value();
        TapNamed(host, offline->Owner(), "Double");
        // Leaves time for the advert to run and the gift popup to follow.
        host.StepSeconds(3);
        auto* gift = Popup<PopupGift>();
        ASSERT_TRUE(gift->Showing());
        // The popup shows whole hearts, cut before doubling, while the hearts paid keep their
        // fraction: an offer of 180.5 reads 360 here and adds 361 below.
        EXPECT_EQ(gift->countView->Text(), std::to_string(int(expected) * 2));
        TapNamed(host, gift->Owner(), "Collect");
        EXPECT_NEAR(Services().heart->Value(), hearts1 + 2 * expected, 1e-6);
        EXPECT_TRUE(log.ContainsText("user_got_heart_100")) << "the first hearts milestone is reported";

        // A pet is sold from the pet popup.
        TapNamed(host, *SceneManager::ActiveScene().Find("YardCanvas"), "Pets");
        auto* petPopup = Popup<PopupPet>();
        ASSERT_TRUE(petPopup->Showing());
        IPetUpgradeData* shown = petPopup->infoView->PetData();
        ASSERT_NE(shown, nullptr);
        // The popup may open on a kind the player does not own, which has nothing to sell. The
        // first owned kind is then tapped, and the shown data is read again because the tap
        // changes it.
        if (!shown->HaveOwned()) {
            for (auto* item : petPopup->Owner().GetComponentsInChildren<Ui::PopupPet::ItemView>())
                if (item->Data()->HaveOwned()) {
                    TapUi(host, item->Owner());
                    break;
                }
            shown = petPopup->infoView->PetData();
        }
        ASSERT_TRUE(shown->HaveOwned());
        // Noted before the sale because the gold is already paid when the gift popup appears;
        // collecting is not what adds it.
        double goldBeforeSale = Services().gold->Value();
        TapNamed(host, petPopup->infoView->Owner(), "Sell");
        auto* sell = Popup<PopupSellPet>();
        ASSERT_TRUE(sell->Showing());
        TapNamed(host, sell->Owner(), "Sell");
        EXPECT_EQ(Content().pets->OwnedPetCount(), 1);
        EXPECT_DOUBLE_EQ(Services().gold->Value(), goldBeforeSale + double(shown->GoldSellBonus()));
        ASSERT_TRUE(gift->Showing());
        // One sale brings two gifts in the same popup, the gold and then the hearts, so it must
        // still be showing after the first "Collect".
        TapNamed(host, gift->Owner(), "Collect");
        EXPECT_TRUE(gift->Showing()) << "then the hearts";
        TapNamed(host, gift->Owner(), "Collect");
        EXPECT_EQ(PetViews().size(), 1u);

        // What the pause writes, read at the pause itself: frames after it still walk the pets.
        host.Pause();
        for (PetUpgradeData* kind : Content().pets->data)
            for (auto& record : kind->ListAliveData())
                petsBefore[kind->Id()].push_back(record->AwakeTimeRemain);
        for (FoodData* food : Content().foods->data) foodsBefore[food->foodName] = food->Owned();
        for (EggData* egg : Content().eggs->data) eggsBefore[egg->Id()] = egg->Owned();
        heartsBefore = Services().heart->Value();
        host.Step();
    }
    // Read as the game scene begins, before the yard's opening wait is over and its pets walk again.
    Session game(dataDir.path.string());
    // Stops at the game scene instead of the board, because the frames played on the way to the
    // board would already use up the pets' waking time.
    game.StartAndReachTheGameScene({.adsSdk = &adverts, .notifications = &notices});
    std::map<std::string, std::vector<float>> petsAfter;
    for (PetUpgradeData* kind : Content().pets->data)
        for (auto& record : kind->ListAliveData()) petsAfter[kind->Id()].push_back(record->AwakeTimeRemain);
    std::map<std::string, int> foodsAfter;
    for (FoodData* food : Content().foods->data) foodsAfter[food->foodName] = food->Owned();
    std::map<std::string, bool> eggsAfter;
    for (EggData* egg : Content().eggs->data) eggsAfter[egg->Id()] = egg->Owned();
    // One pet is left after the sale, so this must hold; without it, two empty maps would count as
    // equal.
    ASSERT_FALSE(petsBefore.empty());
    // The waking times are compared exactly, so writing and reading them must not change a float,
    // and the records of a kind must keep their order.
    EXPECT_EQ(petsAfter, petsBefore);
    EXPECT_EQ(foodsAfter, foodsBefore);
    EXPECT_EQ(eggsAfter, eggsBefore);
    EXPECT_DOUBLE_EQ(Services().heart->Value(), heartsBefore);
}

// The first run shows that one pet does not ask, that a second one asks after the delay, and that
// a third stays silent in the same run. The second run then shows that putting the prompt off does
// not last beyond a restart.
TEST_F(PetYardPlayTest, FromLevelTenASecondPetAsksForARatingThreeSecondsLaterOnceARunAndNeverAfterRating) {
    KeptDataDir dataDir;
    {
        Session game(dataDir.path.string());
        HeadlessHost& host = game.host;
        Start(game);
        Services().levelIndex->SetValue(10);
        ASSERT_TRUE(host.StepUntil([&] { return Yard()->IsOpen(); }, 300));
        TapNamed(host, *SceneManager::ActiveScene().Find("YardEntryCanvas"), "PetYard");
        auto* rate = Popup<PopupRate>();
        TapWorld(host, Yard()->eggStore->GetTransform().Position());  // the free egg
        ASSERT_EQ(Content().pets->OwnedPetCount(), 1);
        // Four seconds is longer than the prompt's delay, so its absence comes from the number of
        // pets and not from waiting too little.
        host.StepSeconds(4);
        EXPECT_FALSE(rate->Showing()) << "one pet does not ask";

        HatchABoughtEgg(host);
        // The tap that hatched the egg already stepped 0.1 seconds, so this makes 2.6, short of
        // three; the second below makes 3.6.
        host.StepSeconds(2.5);
        EXPECT_FALSE(rate->Showing()) << "it asks three seconds after the pets changed";
        host.StepSeconds(1);
        ASSERT_TRUE(rate->Showing());
        EXPECT_TRUE(Screen()->Showing()) << "over the yard";
        TapNamed(host, rate->Owner(), "RateLater");

        HatchABoughtEgg(host);
        // Again longer than the delay: the third pet changed the count, and only the earlier
        // prompt of this run holds it back.
        host.StepSeconds(4);
        EXPECT_FALSE(rate->Showing()) << "once a run";
        // The pause has the progress written before the session ends, so that the next one finds
        // the pets.
        host.Pause();
        host.Step();
    }
    Session game(dataDir.path.string());
    HeadlessHost& host = game.host;
    Start(game);
    // Two popups open by themselves at this start, one after the other: the time away, then the
    // day's prize.
    auto* daily = Popup<PopupDailyReward>();
    auto* offline = Popup<PopupOfflineEarning>();
    ASSERT_TRUE(offline->Showing());
    EXPECT_FALSE(daily->Showing());
    // The day's prize must not show until the time away is taken, so the order of these taps
    // matters.
    TapNamed(host, offline->Owner(), "Take");
    ASSERT_TRUE(daily->Showing());
    TapNamed(host, daily->Owner(), "CloseDailyCorner");
    TapNamed(host, *SceneManager::ActiveScene().Find("YardEntryCanvas"), "PetYard");
    auto* rate = Popup<PopupRate>();
    HatchABoughtEgg(host);
    // With the 0.1 seconds of the hatching tap this makes 3.6 seconds, past the delay of three.
    host.StepSeconds(3.5);
    ASSERT_TRUE(rate->Showing()) << "a prompt closed without rating asks again in the next run";
    TapNamed(host, rate->Owner(), "RateNow");
    EXPECT_FALSE(rate->Showing());
    EXPECT_TRUE(rate->Rated());
}

// The session ends without a Pause, so what the next start reads can only come from saves made
// during play.
TEST_F(PetYardPlayTest, AGameKilledWithoutAPauseCountsAtMostAboutItsLastMinuteOfPlayAsTimeAway) {
    KeptDataDir dataDir;
    DateTime killedAt;
    {
        Session game(dataDir.path.string());
        Start(game);
        // Two minutes on the board, the clock running with the frames; then the process dies.
        for (int i = 0; i < 12; ++i) {
            // Twelve rounds of ten seconds make the 120 seconds of play. Clock and frames are
            // moved by the same amount, since stepping the host is not relied on to move the
            // device clock.
            DeviceClock::Advance(TimeSpan::FromSeconds(10));
            game.host.StepSeconds(10);
        }
        killedAt = DateTime::Now();
    }
    // The restart happens at the very moment of the kill, so no real time away exists; whatever is
    // measured is play that had not been marked yet.
    DeviceClock::SetUtcNow(killedAt);
    Session game(dataDir.path.string());
    game.StartAndReachTheGameScene();
    // Read from the store as the scene begins. The limit of 65 seconds is the minute between two
    // marks plus five seconds for the autosave to write one.
    const TimeSpan away = Services().store->GetData("TotalOfflineTime", TimeSpan::Zero());
    // A forced mark a minute, written by the autosave a few seconds later.
    EXPECT_LE(away, TimeSpan::FromSeconds(65))
        << away.TotalSeconds() << " s of the 120 s played count as away";
}

// The first run is left with the result popup open, and the clock then moves on. After the restart
// the result, the time away and the day's prize all want to open.
TEST_F(PetYardPlayTest,
       AfterARestartOnTheResultTheTimeAwayWaitsItsTurnWithTheOtherPopupsThatOpenByThemselves) {
    KeptDataDir dataDir;
    {
        Session game(dataDir.path.string());
        Start(game);
        Services().levelIndex->SetValue(4);
        // The board is generated for level 4 explicitly, after the level value was set, so that
        // what is cleared below is that level's board.
        Services().levelGeneratorInstance->Instance()->GenerateBoard(4);
        game.host.StepSeconds(1.5);
        CloseOffers(game.host);
        // Time away pays only for owned pets, so one is added directly; without it there would be
        // no hearts to offer.
        Content().pets->data[0]->BuyNewPet();
        game.ClearTheBoard();
        ASSERT_TRUE(game.host.StepUntil([&] { return game.ResultPopup()->Showing(); }, 600));
        game.host.Pause();
        game.host.Step();
    }
    // Two hours after the fixture's starting time of nine.
    DeviceClock::SetUtcNow(DateTime(2026, 3, 14, 11, 0, 0, DateTimeKind::Utc));
    Session game(dataDir.path.string());
    Start(game);
    PopupManager* manager = Services().popupEvent->GetPopupManager();
    std::vector<std::string> seen;
    // Each popup is dealt with in turn; at no frame does a second one show with it.
    for (int turn = 0; turn < 5; ++turn) {
        ly::Popup* shown = nullptr;
        for (int frame = 0; frame < 180 && !shown; ++frame) {
            std::vector<ly::Popup*> showing = manager->GetShowingPopup();
            // Checked at each frame, not once per popup, so even a brief overlap of two fails. The
            // message reads the second entry only when there is one.
            ASSERT_LE(showing.size(), 1u)
                << showing[0]->Owner().Name() << " and " << showing[1]->Owner().Name();
            if (!showing.empty()) shown = showing[0];
            game.host.Step();
        }
        if (!shown) break;
        seen.push_back(shown->Owner().Name());
        // The result popup is left through its "Next" button like a player would; the others are
        // simply closed.
        if (shown == game.ResultPopup())
            TapNamed(game.host, shown->Owner(), "Next");
        else
            shown->Close();
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "PopupGameResult");
    // Only the result's place as the first is fixed; the other two must appear, in whichever
    // order.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PopupOfflineEarning"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PopupDailyReward"), seen.end());
    EXPECT_GT(Services().heart->Value(), 0) << "the time away was paid";
}

TEST_F(PetYardPlayTest, TheHeartsTotalOpensTheScoreTableAndItsPointerShowsTheWayOnlyUntilThen) {
    Session game;
    Start(game);
    GameObject& canvas = *SceneManager::ActiveScene().Find("YardCanvas");
    // One level short of the pointer's, yet the yard must already open there, or the wait below
    // would run out.
    Services().levelIndex->SetValue(Content().yard.scoreTablePointerLevelIndex - 1);
    ASSERT_TRUE(game.host.StepUntil([&] { return Yard()->IsOpen(); }, 300));
    TapNamed(game.host, *SceneManager::ActiveScene().Find("YardEntryCanvas"), "PetYard");
    // Found while still hidden, so the same object can be watched as it appears and disappears.
    GameObject* pointer = FindUnder(canvas, "ScoreTablePointer");
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(pointer->ActiveInHierarchy()) << "not yet at its level";
    Services().levelIndex->SetValue(Content().yard.scoreTablePointerLevelIndex);
    // No frame is stepped after the level changes, so the pointer has to react to the change
    // itself.
    EXPECT_TRUE(pointer->ActiveInHierarchy());

    TapNamed(game.host, canvas, "HeartTotal");
    EXPECT_TRUE(Popup<PopupLeaderboard>()->Showing());
    EXPECT_FALSE(pointer->ActiveInHierarchy());
    // The stored flag is what lets the pointer stay away after this run too.
    EXPECT_TRUE(Services().store->GetData<bool>("PassedTutorialLeaderboard", false));
}

// The rows' pointers follow the gold while the shop is open, as the price buttons' faces do.
TEST_F(PetYardPlayTest, TheEggShopFirstOpenedPointsOnlyAtTheEggsThePlayerCanPayFor) {
    Session game;
    ASSERT_NO_FATAL_FAILURE(StartAtTheYard(game));
    game.host.StepSeconds(1.5);
    // Gold for exactly the second egg. The rows are expected in rising order of cost, so the first
    // two can be paid for and the later ones cannot.
    Services().gold->SetMoney(Content().eggs->data[1]->cost);
    TapNamed(game.host, *SceneManager::ActiveScene().Find("YardCanvas"), "Eggs");
    auto rows = Popup<PopupShopEgg>()->Owner().GetComponentsInChildren<ShopEgg::ItemView>();
    ASSERT_EQ(rows.size(), Content().eggs->data.size());
    // Compares each row's pointer with what its own buy button says and returns how many can be
    // paid for, so the counts below also confirm the pointers.
    auto pointedRows = [&] {
        int pointed = 0;
        for (ShopEgg::ItemView* row : rows) {
            const bool payable = row->buttonBuyView->CanBuy();
            EXPECT_EQ(FindUnder(row->Owner(), "BuyHere")->ActiveSelf(), payable) << row->nameView->Text();
            pointed += payable;
        }
        return pointed;
    };
    EXPECT_EQ(pointedRows(), 2) << "the two cheapest";
    // One gold less than the cheapest egg costs, so no row can be paid for. The rows are the ones
    // fetched before, which shows that they update without the shop being opened again.
    Services().gold->SetMoney(Content().eggs->data[0]->cost - 1);
    EXPECT_EQ(pointedRows(), 0) << "the gold went down with the shop open";
    Services().gold->SetMoney(Content().eggs->data[2]->cost);
    EXPECT_EQ(pointedRows(), 3) << "and up again";
}

// The shop button's pointer shows as soon as a hatch leaves room for an egg. Each pointer goes once
// its own button is tapped: opening the shop passes the shop button's pointer only, and the rows
// point at a payable egg until one is bought. The empty nest opens the shop too.
TEST_F(PetYardPlayTest, TheShopButtonsPointerAndTheEggRowsPointersEachWaitForTheirOwnTap) {
    Session game;
    ASSERT_NO_FATAL_FAILURE(StartAtTheYard(game));
    game.host.StepSeconds(1.5);
    // Enough for the first egg only, so that its row has a reason to point once the shop is open.
    Services().gold->SetMoney(Content().eggs->data[0]->cost);
    GameObject& canvas = *SceneManager::ActiveScene().Find("YardCanvas");
    GameObject* shopPointer = FindUnder(canvas, "EggShopPointer");
    EXPECT_FALSE(shopPointer->ActiveSelf()) << "an egg is on show";
    TapWorld(game.host, Yard()->eggStore->GetTransform().Position());  // the free egg comes ready
    game.host.StepSeconds(1);
    ASSERT_EQ(Yard()->CurrentEggData(), nullptr);
    EXPECT_TRUE(FindUnder(canvas, "RedDot")->ActiveSelf()) << "the yard has room for an egg again";
    EXPECT_TRUE(shopPointer->ActiveSelf()) << "and its pointer shows the way to the shop";
    // Fetches the rows anew on each call, because the shop is closed and opened several times
    // below. No rows counts as no pointer.
    auto rowPointerShown = [&] {
        auto rows = Popup<PopupShopEgg>()->Owner().GetComponentsInChildren<ShopEgg::ItemView>();
        return !rows.empty() && FindUnder(rows[0]->Owner(), "BuyHere")->ActiveSelf();
    };
    // This route to the shop goes past the "Eggs" button, so that button's pointer must survive
    // it, as the check after closing shows.
    TapWorld(game.host, Yard()->buttonBuyEgg->GetTransform().Position());
    ASSERT_TRUE(Popup<PopupShopEgg>()->Showing()) << "the nest opens the egg shop";
    EXPECT_TRUE(rowPointerShown());
    TapNamed(game.host, Popup<PopupShopEgg>()->Owner(), "Close");
    game.host.StepSeconds(0.5);

    EXPECT_TRUE(shopPointer->ActiveSelf());
    // The same shop opened by its button: this tap is what retires the pointer.
    TapNamed(game.host, canvas, "Eggs");
    EXPECT_FALSE(shopPointer->ActiveSelf());
    TapNamed(game.host, Popup<PopupShopEgg>()->Owner(), "Close");
    game.host.StepSeconds(0.5);
    TapNamed(game.host, canvas, "Eggs");
    EXPECT_TRUE(rowPointerShown()) << "nothing was bought yet";

    auto rows = Popup<PopupShopEgg>()->Owner().GetComponentsInChildren<ShopEgg::ItemView>();
    TapUi(game.host, *rows[0]->buttonBuyView->groupActive);
    // The price is given back so that the egg is payable again; a missing row pointer can then
    // only be due to the purchase, not to a lack of gold.
    Services().gold->SetMoney(Content().eggs->data[0]->cost);
    Popup<PopupShopEgg>()->Open();
    game.host.StepSeconds(0.5);
    EXPECT_FALSE(rowPointerShown()) << "an egg was bought from the shop";
}

TEST_F(PetYardPlayTest, AnEggOnShowIsAnnouncedForItsHatchingTimeWhileTheAppIsAway) {
    Session game;
    ASSERT_NO_FATAL_FAILURE(StartAtTheYard(game));
    TapWorld(game.host, Yard()->eggStore->GetTransform().Position());  // the free egg hatches
    ASSERT_EQ(Yard()->CurrentEggData(), nullptr);
    EggData* rare = Content().eggs->data[1];
    // Bought on the egg itself, without the shop or any gold set up, since only the notice matters
    // here. The nest must be empty first, hence the hatch above.
    rare->Buy();
    ASSERT_EQ(Yard()->CurrentEggData(), rare);
    game.host.Pause();
    game.host.Step();
    const ScheduledNotification* notice = notices.Find(Content().yard.eggNoticeId);
    ASSERT_NE(notice, nullptr);
    // The clock is not advanced between the purchase and the pause, so the whole hatching time is
    // still ahead and the two times must match exactly.
    EXPECT_EQ(notice->fireTime, DateTime::Now().AddSeconds(rare->totalTimeToOpenEgg));
    // The egg comes ready once, so its notice must not repeat.
    EXPECT_FALSE(notice->repeatInterval.has_value());
    EXPECT_EQ(notice->title, LocalizedTexts::Find("notify.egg_ready.title")->GetText());
    game.host.Resume();
    game.host.Step();
    EXPECT_EQ(notices.Find(Content().yard.eggNoticeId), nullptr) << "cancelled on return";
}

}  // namespace
}  // namespace ly::game
