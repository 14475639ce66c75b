/*
 * Fills the food shop, where each row weighs the units held against the sleeping pets that wish
 * for its food. UpdateView takes rows from a pool and calls Setup on each, which has WishListView
 * count the wishes before it picks the background and the tutorial pointer. A row listens to its
 * food and to the shared units-per-tap value, and answers a change in either by running Setup
 * again. FullFood gives two units of each listed food, at once, after a short wait or on closing.
 */
#include "pets/food/popup_shop_food.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "pets/behaviour/pet_view.h"
#include "platform/engine.h"

namespace ly {
namespace {

void ResetRowTransform(Transform& t) {
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalScale(Vector3::One());
    t.SetLocalRotation(0);
}

}  // namespace

void WishListView::Setup(IFoodData* foodData, const std::vector<IPetView*>& pets) {
    _wishCount = 0;
    if (template_) _pooler.GetPooler(*template_).InactiveAll();
    for (IPetView* pet : pets) {
        const auto& record = pet->AliveData();
        IWishBubbleView* bubble = pet->WishBubbleView();
        // The sleep test comes before WishData, which picks a wish on first read, so a pet that is
        // not to be asleep gets none from here.
        if (!record || !record->ToBeAsleep() || !bubble || bubble->WishData() != foodData) continue;
        _wishCount += 1;
        // Wishes past the limit are still counted but get no picture: with maxCount 3 and five
        // wishes, three pictures show and the text reads "+2".
        if (_wishCount > maxCount) continue;
        auto* item = _pooler.GetObj<WishPetItem>(template_, templateParent ? templateParent : &Owner());
        if (!item) continue;
        ResetRowTransform(item->GetTransform());
        if (item->avatarView && pet->TargetData()) item->avatarView->sprite = pet->TargetData()->Avatar();
        item->Active();
        item->Owner().SetAsLastSibling();
    }
    if (!itemPlus) return;
    // Hidden first, since an earlier Setup may have left it on.
    itemPlus->SetActive(false);
    if (_wishCount > maxCount) {
        itemPlus->SetAsLastSibling();
        if (itemPlusText) itemPlusText->SetText("+" + std::to_string(_wishCount - maxCount));
        itemPlus->SetActive(true);
    }
}

void BuyFoodMultipleTimeView::ChangeOption() {
    if (!target || options.empty()) return;
    auto it = std::find(options.begin(), options.end(), target->Value());
    // Steps to the next option and wraps round: with options 1, 5 and 10, a value of 5 gives 10,
    // 10 gives 1, and an unlisted 7 gives 1. The first test also keeps the iterator from being
    // moved past the end.
    if (it == options.end() || ++it == options.end()) it = options.begin();
    target->SetValue(*it);
}

void BuyFoodMultipleTimeView::OnEnable() {
    if (target) _subscription = target->OnDataObjectChanged.Listen([this] { Show(); });
    Show();
}

void BuyFoodMultipleTimeView::OnDisable() { _subscription.Reset(); }

void BuyFoodMultipleTimeView::Show() {
    if (valueView && target) valueView->SetText("x" + std::to_string(target->Value()));
}

namespace ShopFood {

void ItemView::Unsubscribe() {
    _foodSubscription.Reset();
    _multipleSubscription.Reset();
}

void ItemView::Setup(IFoodData* foodData) {
    // A pooled row may be given another food, so it must stop answering to the old one before it
    // listens again.
    Unsubscribe();
    _foodData = foodData;
    if (!foodData) return;
    if (buyMultipleTimeValue)
        _multipleSubscription =
            buyMultipleTimeValue->OnDataObjectChanged.Listen([this] { Setup(_foodData); });
    _foodSubscription = foodData->OnChanged().Listen([this] { Setup(_foodData); });

    if (avatarView) avatarView->sprite = foodData->Avatar();
    if (nameView) nameView->SetText(foodData->DisplayName());
    if (ownedView) ownedView->SetText(std::to_string(foodData->Owned()));

    // Held to at least 1, as 0 would make a tap free and give nothing.
    int perTap = buyMultipleTimeValue ? std::max(1, buyMultipleTimeValue->Value()) : 1;
    if (buttonBuyView)
        buttonBuyView->Setup(foodData->Cost() * double(perTap), [this, foodData, perTap] {
            // Each Buy raises OnChanged, which runs Setup and replaces the button's action in
            // mid-loop. The captured perTap keeps the units in step with the price tapped: at cost
            // 20 and 5 per tap, five units for 100.
            for (int i = 0; i < perTap; ++i) foodData->Buy();
            LogBuyPetFood(AnalyticController::Instance());
            TriggerAnimOnSuccess(true);
            // The Setup calls set off by Buy may have shown the pointer again, as the tutorial is
            // not marked complete until the next line, so it is hidden after the loop.
            if (tutorialView) tutorialView->SetActive(false);
            if (completedTutorialBuyFood) completedTutorialBuyFood->SetValue(true);
        });

    IPetAreaView* yard = petAreaViewInstance ? petAreaViewInstance->Instance() : nullptr;
    static const std::vector<IPetView*> kNoPets;
    // Must run before WishCount is read, as it does the counting. With no live yard the empty list
    // gives zero wishes.
    if (wishListView) wishListView->Setup(foodData, yard ? yard->ListGeneratedPet() : kNoPets);
    int wishCount = wishListView ? wishListView->WishCount() : 0;
    // An equal count is enough: three wishes with three units held look normal, with two they
    // highlight the row.
    bool enough = foodData->Owned() >= wishCount;
    if (bgNormal) bgNormal->SetActive(enough);
    if (bgHighLight) bgHighLight->SetActive(!enough);
    if (tutorialView)
        tutorialView->SetActive(wishCount > 0 &&
                                !(completedTutorialBuyFood && completedTutorialBuyFood->Value()));
    Active();
}

void ItemView::TriggerAnimOnSuccess(bool soundOn) {
    onPressBuySuccess.Invoke();
    if (soundOn) playSoundPressBuySuccess.Invoke();
}

}  // namespace ShopFood

void PopupShopFood::UpdateView() {
    if (!template_ || !data) return;
    _pooler.GetPooler(*template_).InactiveAll();
    for (IFoodData* food : data->Data()) {
        auto* row = _pooler.GetObj<ShopFood::ItemView>(template_, templateParent);
        if (!row) return;
        ResetRowTransform(row->GetTransform());
        row->Owner().SetAsLastSibling();
        row->Setup(food);
    }
}

void PopupShopFood::AddGold(int bonus) {
    if (gold) gold->SetMoney(gold->Money() + bonus);
}

void PopupShopFood::FullFood() {
    // With the popup inactive the food is given at once, with no routine started.
    if (!Owner().ActiveInHierarchy()) {
        DoFullFood();
        return;
    }
    // Marks food still owed, so that OnClose can give it if the wait is cut short.
    _needDoFullFood = true;
    StopRoutine(_fullFood);
    _fullFood = StartRoutine(IeFullFood());
}

Routine PopupShopFood::IeFullFood() {
    co_await Seconds(0.3);
    // Cleared before the food is given, so a later OnClose does not give it again.
    _needDoFullFood = false;
    DoFullFood();
}

void PopupShopFood::OnClose() {
    // The wait is stopped first, so it cannot give the same food after this method has.
    StopRoutine(_fullFood);
    if (_needDoFullFood) {
        _needDoFullFood = false;
        DoFullFood();
    }
}

void PopupShopFood::DoFullFood() {
    onAdsFood.Invoke();
    if (!template_) return;
    // The rows on show decide which foods are given, so with no active rows only the hook above
    // fires.
    for (IObjPooler* pooled : _pooler.GetPooler(*template_).ListActive()) {
        auto* row = dynamic_cast<ShopFood::ItemView*>(pooled);
        if (!row || !row->FoodData()) continue;
        IFoodData* food = row->FoodData();
        food->Buy();
        food->Buy();
        row->TriggerAnimOnSuccess(true);
    }
}

}  // namespace ly
