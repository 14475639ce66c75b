/*
 * Ties an info bar entry to its offer's events. InfoBarView calls Init on the views beneath it,
 * and from then on the offer drives the animation, the order in the bar and the timer fill, while
 * the button's press goes back to the offer through Unlock.
 */
#include "connect/special/item_view.h"

#include "ads_analytics/analytic_controller.h"
#include "platform/engine/game_object.h"

namespace ly::infobar {

void ItemView::Init() {
    if (!target) return;
    _hideSubscription = target->OnHide().Listen([this] {
        if (anim) anim->SetTrigger("Hide");
    });
    _showSubscription = target->OnShow().Listen([this] {
        Owner().SetAsFirstSibling();
        if (anim) anim->SetTrigger("Show");
    });
    _percentSubscription = target->OnTimePercentUpdated().Listen([this](float percent) {
        if (percentView) percentView->SetFillAmount(percent);
    });
    // An offer that began before this view started listening has already raised its show event, so
    // the animation is caught up here.
    if (target->Showing() && anim) anim->SetTrigger("Show");
}

void ItemView::Unlock() {
    if (auto* analytics = AnalyticController::Instance()) analytics->LogEvent("reward_destroy_couple_gold");
    if (target) target->Unlock();
}

void ItemView::OnDestroy() {
    // The offer is an asset and outlives the bar.
    if (!target) return;
    _hideSubscription.Reset();
    _showSubscription.Reset();
    _percentSubscription.Reset();
}

void InfoBarView::Awake() {
    for (IItemView* view : Owner().GetComponentsInChildren<IItemView>(true)) view->Init();
}

}  // namespace ly::infobar
