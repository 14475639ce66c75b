/*
 * Runs the ring's animation as one endless routine that moves its timers on by the frame time, and
 * apart from it refreshes the percent each time the number of available spins changes.
 */
#include "rewards/spin/spin_ring.h"

#include "platform/engine/image.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace ly {

void RingCenterAnim::SetFill(float fill) {
    if (imageView) imageView->SetFillAmount(fill);
    // Our rotations turn counter-clockwise; the fill runs clockwise from the top.
    if (glowRun) glowRun->Owner().GetTransform().SetLocalRotation(-fill * 360);
}

void RingCenterAnim::SetAlpha(float alpha) {
    for (Image* image : {imageView, glowRun, glowIdle})
        if (image) image->color = Color{1, 1, 1, alpha};
}

Routine RingCenterAnim::IeAnimate() {
    constexpr float kFadeIn = 0.1f, kFill = 2, kFadeOut = 0.65f;
    while (true) {
        SetFill(0);
        SetAlpha(0);
        for (float t = 0; t < kFadeIn; t += Time::DeltaTime()) {
            SetAlpha(t / kFadeIn);
            co_await NextFrame();
        }
        // The loop above ends before t / kFadeIn reaches 1, so the end value is set by hand, as
        // after the other two phases.
        SetAlpha(1);
        for (float t = 0; t < kFill; t += Time::DeltaTime()) {
            SetFill(t / kFill);
            co_await NextFrame();
        }
        SetFill(1);
        for (float t = 0; t < kFadeOut; t += Time::DeltaTime()) {
            SetAlpha(1 - t / kFadeOut);
            co_await NextFrame();
        }
        SetAlpha(0);
        // The rest makes one cycle 0.1 + 2 + 0.65 + 1 = 3.75 s, plus frame rounding.
        co_await Seconds(1);
    }
}

void RingCenterAnimControl::OnEnable() {
    // Refresh uses the store without a check, so this return must stay ahead of it.
    if (!spinTimeDataStore) return;
    _countSubscription = spinTimeDataStore->OnAvailableSpinCountChanged.Listen([this] { Refresh(); });
    Refresh();
}

void RingCenterAnimControl::OnDisable() { _countSubscription.Reset(); }

void RingCenterAnimControl::Refresh() {
    if (ringCenterAnim) ringCenterAnim->SetPercent(spinTimeDataStore->PercentToLevelUpSpinCount());
}

}  // namespace ly
