/*
 * Builds the egg shop's rows, adds rewards, and decides when the red dot and the two pointers
 * show. Opening the popup rebuilds the rows, and a tap comes back through the action each row
 * hands to its ButtonBuyView. The dot and the pointers listen to gold while enabled and work out
 * their state anew on each refresh. The pointer to the shop borrows its answer from the red dot,
 * so it also stays hidden while an egg is in the yard.
 */
#include "pets/eggs/popup_shop_egg.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "pets/yard/yard_parts.h"
#include "platform/engine.h"

namespace ly {

void PopupShopEgg::OnOpen() {
    if (heartRewardAddedEffect) heartRewardAddedEffect->SetActive(false);
    UpdateView();
}

void PopupShopEgg::UpdateView() {
    if (!template_ || !data) return;
    // Earlier rows go back to the pool first; otherwise they would stay on show beside the new
    // ones.
    _pooler.GetPooler(*template_).InactiveAll();
    for (IEggData* egg : data->Data()) {
        auto* row = _pooler.GetObj<ShopEgg::ItemView>(template_, templateParent);
        if (!row) return;
        Transform& t = row->GetTransform();
        t.SetLocalPosition(Vector3::Zero());
        t.SetLocalScale(Vector3::One());
        t.SetLocalRotation(0);
        // Moving each row to the end in turn makes the layout follow the data's order, whichever
        // pooled row was handed out.
        row->Owner().SetAsLastSibling();
        SetupRow(*row, egg);
    }
}

void PopupShopEgg::SetupRow(ShopEgg::ItemView& row, IEggData* egg) {
    if (row.avatarView) row.avatarView->sprite = egg->Avatar();
    if (row.nameView) row.nameView->SetText(egg->EggName());
    if (row.timeView) row.timeView->SetText(TimeView::Format(egg->HatchSeconds()));
    if (row.buttonBuyView) {
        // Buy raises an event before the popup is closed, so the popup is held by a handle that
        // can be tested afterwards. ButtonBuyView takes the price only after this whole action
        // returns, by which time Close has been called.
        Handle<PopupShopEgg> self(this);
        row.buttonBuyView->Setup(egg->Cost(), [self, egg] {
            LogBuyEgg(AnalyticController::Instance(), PetStarName(egg->TargetPetStar()));
            egg->Buy();
            if (self) self->Close();
        });
    }
    row.Active();
}

void PopupShopEgg::AddGold(int golds) {
    if (gold) gold->SetMoney(gold->Money() + golds);
}

void PopupShopEgg::AddHeart(int hearts) {
    playSoundRewardAddedHeart.Invoke();
    if (heart) heart->SetMoney(heart->Money() + hearts);
    if (!heartRewardAddedEffect) return;
    heartRewardAddedEffect->SetActive(true);
    // A new reward restarts the three seconds: with rewards at 0 and 2 seconds, the effect hides
    // at 5 and not at 3.
    StopRoutine(_heartEffect);
    _heartEffect = StartRoutine(IeHideHeartEffect());
}

Routine PopupShopEgg::IeHideHeartEffect() {
    co_await Seconds(3);
    heartRewardAddedEffect->SetActive(false);
}

bool RedDotEgg::CanBuy() {
    IPetAreaView* yard = petArea ? petArea->Instance() : nullptr;
    // An egg already in the yard keeps the dot off, however much gold there is.
    if (yard && yard->CurrentEggData()) return false;
    if (!goldStore || !eggDataStore) return false;
    for (IEggData* egg : eggDataStore->Data())
        if (Money(goldStore->Money()) >= egg->Cost()) return true;
    return false;
}

void RedDotEgg::Refresh() {
    if (dotView) dotView->SetActive(CanBuy());
}

void RedDotEgg::OnEnable() {
    if (goldStore) _subscription = goldStore->OnMoneyChanged().Listen([this] { Refresh(); });
    Refresh();
}

void RedDotEgg::OnDisable() { _subscription.Reset(); }

namespace {

// Owning two pets means the player has been through the shop already.
void PassIfSeasoned(SavedDataBoolObject* passed, IPetDataStore* pets) {
    // With one pet or none the flag is left as it is; it is never cleared here.
    if (passed && pets && pets->OwnedPetCount() > 1) passed->SetValue(true);
}

}  // namespace

void TutorialClickToBuyEggView::OnEnable() {
    // Comes before Refresh, so a seasoned player does not see the pointer on this first pass.
    PassIfSeasoned(passedTutorial, petDataStore);
    // Listens to the button's own store, the one its CanBuy reads.
    if (buttonBuy && buttonBuy->goldStore)
        _subscription = buttonBuy->goldStore->OnMoneyChanged().Listen([this] { Refresh(); });
    Refresh();
}

void TutorialClickToBuyEggView::OnDisable() { _subscription.Reset(); }

void TutorialClickToBuyEggView::Refresh() {
    bool passed = passedTutorial && passedTutorial->Value();
    if (tutView) tutView->SetActive(!passed && buttonBuy && buttonBuy->CanBuy());
}

void TutorialClickToBuyEggView::OnPassedTut() {
    // The flag must be set before Refresh, which reads it to hide the pointer.
    if (passedTutorial) passedTutorial->SetValue(true);
    Refresh();
}

void TutorialClickToOpenShopBuyEggView::OnEnable() {
    PassIfSeasoned(passedTutorial, petDataStore);
    if (gold) _subscription = gold->OnMoneyChanged().Listen([this] { Refresh(); });
    Refresh();
}

void TutorialClickToOpenShopBuyEggView::OnDisable() { _subscription.Reset(); }

void TutorialClickToOpenShopBuyEggView::Refresh() {
    bool passed = passedTutorial && passedTutorial->Value();
    if (tutView) tutView->SetActive(!passed && redDotEggView && redDotEggView->CanBuy());
}

void TutorialClickToOpenShopBuyEggView::OnPassedTut() {
    if (passedTutorial) passedTutorial->SetValue(true);
    Refresh();
}

}  // namespace ly
