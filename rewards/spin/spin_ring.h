#pragma once
// The ring at the wheel's centre. RingCenterAnim loops for ever: fade in, fill the ring while a
// glow runs round with the fill, fade out, rest. RingCenterAnimControl hands it how far the next
// spin has come; the loop always fills a whole ring.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/image.h"
#include "platform/engine/routine.h"
#include "rewards/spin/spin_time_data_store.h"

namespace ly {

class RingCenterAnim : public Component {
public:
    // Editor-set.
    Image* imageView = nullptr;
    Image* glowRun = nullptr;
    Image* glowIdle = nullptr;
    float percent = 0;

    void SetPercent(float value) { percent = value; }

protected:
    void OnEnable() override { StartRoutine(IeAnimate()); }

private:
    Routine IeAnimate();
    void SetFill(float fill);
    void SetAlpha(float alpha);
};

class RingCenterAnimControl : public Component {
public:
    // Editor-set.
    RingCenterAnim* ringCenterAnim = nullptr;
    SpinTimeDataStore* spinTimeDataStore = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Subscription _countSubscription;
};

}  // namespace ly
