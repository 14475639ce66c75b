#include "connect/special/item_view.h"

#include "ads_analytics/analytic_controller.h"
#include "platform/engine/game_object.h"

namespace ly::infobar {

void ItemView::Init() {
    if (!target) return;
    target->OnHide().Resubscribe(_hideToken, [this] {
        if (anim) anim->SetTrigger("Hide");
    });
    target->OnShow().Resubscribe(_showToken, [this] {
        Owner().SetAsFirstSibling();
        if (anim) anim->SetTrigger("Show");
    });
    target->OnTimePercentUpdated().Resubscribe(_percentToken, [this](float percent) {
        if (percentView) percentView->SetFillAmount(percent);
    });
    if (target->Showing() && anim) anim->SetTrigger("Show");
}

void ItemView::Unlock() {
    if (auto* analytics = AnalyticController::Instance()) analytics->LogEvent("reward_destroy_couple_gold");
    if (target) target->Unlock();
}

void ItemView::OnDestroy() {
    // The offer is an asset and outlives the bar.
    if (!target) return;
    target->OnHide().Unsubscribe(_hideToken);
    target->OnShow().Unsubscribe(_showToken);
    target->OnTimePercentUpdated().Unsubscribe(_percentToken);
}

void InfoBarView::Awake() {
    for (IItemView* view : Owner().GetComponentsInChildren<IItemView>(true)) view->Init();
}

}  // namespace ly::infobar
