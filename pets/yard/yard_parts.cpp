/*
 * Implements the yard's small display parts and the time-skip offer. The offer shows its length in
 * the countdown's format and, once the advert is watched, passes the seconds and that same text to
 * the live yard before closing.
 */
#include "pets/yard/yard_parts.h"

#include <cmath>
#include <cstdio>

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "platform/engine.h"

namespace ly {

std::string TimeView::Format(double seconds) {
    // Rounding down means 0.9 seconds left reads 00:00; negative times become zero.
    double whole = std::max(0.0, std::floor(seconds));
    long long total = static_cast<long long>(whole);
    char text[32];
    if (total < 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void TimeView::Show(double seconds) {
    // The text is set first, so the group does not appear with an old time.
    if (textView) textView->SetText(Format(seconds));
    if (groupStore) groupStore->SetActive(true);
}

void TimeView::Hide() {
    if (groupStore) groupStore->SetActive(false);
}

void ParticleSwapView::Emit(Vector3 worldPosition) {
    if (!ps) return;
    ps->GetTransform().SetPosition(worldPosition);
    ps->Emit(30);
}

void ButtonBuyEgg::OnPress(bool down) {
    if (spriteRenderer) spriteRenderer->color = down ? colorMouseDown : colorNormal;
}

void PopupTimeTravel::OnOpen() {
    if (secondView) secondView->SetText(TimeView::Format(double(skipSeconds)));
}

void PopupTimeTravel::OnWatchedAds() {
    LogTimeSkipHatchEgg(AnalyticController::Instance());
    // Without a live yard the skip is dropped, but the popup still closes.
    if (IPetAreaView* yard = petAreaViewInstance ? petAreaViewInstance->Instance() : nullptr)
        yard->SkipTime(double(skipSeconds), secondView ? secondView->Text() : "");
    Close();
}

}  // namespace ly
