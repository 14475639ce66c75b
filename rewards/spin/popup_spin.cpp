/*
 * Runs a prize wheel from the press to the payout. Spin starts IeSpin, which takes a spin from the
 * bank, draws a final angle, turns the circle along spinCurve and only then reads the prize from
 * where the arrow points. The angle is drawn, not the prize, so the placement of the mock points
 * decides the odds. _spinning is set for the whole routine and blocks both a second spin and
 * closing.
 */
#include "rewards/spin/popup_spin.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "foundation/popup/popup_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "rewards/gifts/popup_gift_double.h"
#include "rewards/spin/line_2d_intersect_utility.h"

namespace ly {

void PopupSpin::SetAngle(float degrees) {
    _angle = degrees;
    if (circleView) circleView->GetTransform().SetLocalRotation(degrees);
}

void PopupSpin::Spin() {
    if (_spinning) return;  // one spin at a time: a second press must not take a second spin
    // The buttons hide with an empty bank; a late caller, such as an advert's success, must not
    // take a spin the bank does not hold.
    if (spinTimeDataStore && spinTimeDataStore->MustWait()) return;
    StartRoutine(IeSpin());
}

void PopupSpin::Close() {
    // The spin is already taken and its prize not yet paid, so closing has to wait.
    if (_spinning) return;
    Popup::Close();
}

void PopupSpin::OnClose() {
    if (Showing()) onClose.Invoke();
}

// The arrow's segment is tested against the line between each pair of neighbouring mock points,
// and the gap from i to i + 1 belongs to view i. With 8 views the loop covers 7 gaps; no hit
// leaves the gap from the last view to the first, hence the last view as the fallback.
RewardStoreView* PopupSpin::FindTargetRewardOfArrow() const {
    if (rewardStoreViews.empty()) return nullptr;
    if (arrowView && arrowView->p0 && arrowView->p1) {
        const Vector2 a1 = ScreenPointOf(*arrowView->p0);
        const Vector2 a2 = ScreenPointOf(*arrowView->p1);
        for (std::size_t i = 0; i + 1 < rewardStoreViews.size(); ++i) {
            const Vector2 b1 = ScreenPointOf(*rewardStoreViews[i]->mockPointView);
            const Vector2 b2 = ScreenPointOf(*rewardStoreViews[i + 1]->mockPointView);
            if (Line2DIntersectUtility::CheckSegmentIntersect(a1, a2, b1, b2)) return rewardStoreViews[i];
        }
    }
    return rewardStoreViews.back();
}

void PopupSpin::OnStartSpin() {
    LogSpin(AnalyticController::Instance());
    _spinning = true;
    if (spinCountData) spinCountData->SetValue(spinCountData->Value() - 1);
    if (spinTimeDataStore) spinTimeDataStore->OnUsedSpin();
    // A count that was already 0 drops to -1 above and is brought back to 0 here.
    if (spinCountData && spinCountData->Value() < 0) spinCountData->SetValue(0);
    if (buttonSpinGroup) buttonSpinGroup->Hide();
}

void PopupSpin::OnDoneSpin() {
    _spinning = false;
    if (buttonSpinGroup) buttonSpinGroup->Show();
}

void PopupSpin::UpdatePercent(float percent) {
    const float a = spinCurve.Evaluate(percent);
    const float previous = _angle;
    SetAngle(a * _selectedAngle);
    RewardStoreView* target = FindTargetRewardOfArrow();
    if (target && target != _oldTarget) {
        _oldTarget = target;
        // _selectedAngle is negative, so forward motion gives a negative step; where the curve
        // swings back, the step turns positive and the arrow tilts the other way.
        if (arrowView) arrowView->PlayAnimRotate(a * _selectedAngle - previous < 0);
    }
}

Routine PopupSpin::IeSpin() {
    OnStartSpin();
    const float r1 = Random::Range(0.f, 360.f);
    const int r2 = Random::Range(0, 360);
    // 2880 degrees are 8 full turns. With r1 = 100 and r2 = 50 the angle falls between -2980 and
    // -3030, so the circle rests 100 to 150 degrees past a full turn.
    const float lo = r1 + 2880;
    _selectedAngle = -Random::Range(lo, lo + r2);

    _oldTarget = FindTargetRewardOfArrow();
    for (float t = 0; t < kSpinTime; t += Time::DeltaTime()) {
        UpdatePercent(t / kSpinTime);
        co_await NextFrame();
    }
    // The loop ends before t / kSpinTime is exactly 1, so this last step puts the circle on its
    // final angle whatever the frame times were.
    UpdatePercent(1);
    co_await Seconds(0.5);

    RewardStoreView* prize = FindTargetRewardOfArrow();
    Log::Info("Stopped!", prize);
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    PopupGiftDouble* gift = manager ? manager->GetPopup<PopupGiftDouble>() : nullptr;
    if (prize && gift) {
        // The gift popup may call back after this view is gone; the handle then tests false and
        // nothing is paid.
        Handle<RewardStoreView> paid(prize);
        gift->Open(
            prize->avatar, prize->count,
            [paid] {
                if (paid) paid->ReceiveReward();
            },
            [paid] {
                if (!paid) return;
                paid->ReceiveReward();
                paid->ReceiveReward();
            });
    } else if (prize) {
        prize->ReceiveReward();  // no popup to announce it, but the prize is still paid
    }
    OnDoneSpin();
}

}  // namespace ly
