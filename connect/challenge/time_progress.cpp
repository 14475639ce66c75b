/*
 * Feeds two optional widgets independently: setting the time leaves the bar where it is, and
 * setting the percent leaves the time.
 */
#include "connect/challenge/time_progress.h"

namespace ly {

void TimeProgress::SetTime(float seconds) {
    _time = seconds;
    if (shortTimeView) shortTimeView->Setup(static_cast<int>(seconds));
}

void TimeProgress::SetPercent(float percent) {
    if (uiProgressBar) uiProgressBar->SetPercent(percent);
}

}  // namespace ly
