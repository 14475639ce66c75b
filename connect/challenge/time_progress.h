#pragma once
// TimeProgress: the challenge's countdown bar with its time label.

#include "connect/challenge/short_time_format.h"
#include "platform/engine/component.h"
#include "shell/ui/ui_progress_bar.h"

namespace ly {

class TimeProgress : public Component {
public:
    // Editor-set.
    ShortTimeFormat* shortTimeView = nullptr;
    UIProgressBar* uiProgressBar = nullptr;

    float Time() const { return _time; }
    // Shown in whole seconds, rounded down.
    void SetTime(float seconds);
    void SetPercent(float percent);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

private:
    float _time = 0;
};

}  // namespace ly
