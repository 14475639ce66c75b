#pragma once
// The prize wheel. A spin takes one ticket (never below zero) and one banked spin, turns the wheel
// clockwise by 8 to just under 10 turns along `spinCurve` for 7.5 s, clicking the pointer at every
// sector it passes, then offers the prize under the pointer in the double-gift popup: paid once,
// or twice after the doubling exit. The popup cannot close while the wheel turns.

#include <vector>

#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "rewards/spin/reward_store_view.h"
#include "rewards/spin/spin_arrow_view.h"
#include "rewards/spin/spin_status_components.h"
#include "rewards/spin/spin_time_data_store.h"

namespace ly {

class PopupSpin : public Popup {
public:
    static constexpr float kSpinTime = 7.5f;

    // Editor-set.
    GameObject* circleView = nullptr;
    AnimationCurve spinCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    PopupEvent* popupEvent = nullptr;
    ButtonSpinGroup* buttonSpinGroup = nullptr;
    SpinArrowView* arrowView = nullptr;
    SavedDataIntObject* spinCountData = nullptr;
    SpinTimeDataStore* spinTimeDataStore = nullptr;
    std::vector<RewardStoreView*> rewardStoreViews;
    Hook<> onOpen;
    Hook<> onClose;

    float Angle() const { return _angle; }
    void SetAngle(float degrees);
    bool Spinning() const { return _spinning; }

    void Spin();
    void Close() override;
    void OnOpen() override { onOpen.Invoke(); }
    void OnClose() override;
    // The prize whose sector the pointer is in; the last prize when no tested chord is crossed.
    RewardStoreView* FindTargetRewardOfArrow() const;

private:
    Routine IeSpin();
    void OnStartSpin();
    void OnDoneSpin();
    void UpdatePercent(float percent);

    float _angle = 0;
    bool _spinning = false;
    float _selectedAngle = 0;
    RewardStoreView* _oldTarget = nullptr;
};

}  // namespace ly
