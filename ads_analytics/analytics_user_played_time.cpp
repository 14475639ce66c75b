#include "ads_analytics/analytics_user_played_time.h"

#include <cmath>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/time.h"
#include "platform/touch_input.h"

namespace ly {

void AnalyticsUserPlayedTime::OnEnable() {
    _fingerSubscription = TouchInput::OnFingerDown().Listen([this](const Finger& finger) {
        if (finger.index == 0) TriggerUserPlay();
    });
    StartRoutine(IeWatchEngagement());
    StartRoutine(IeCountPlayedTime());
}

void AnalyticsUserPlayedTime::OnDisable() { _fingerSubscription.Reset(); }

void AnalyticsUserPlayedTime::TriggerUserPlay() {
    _idleSeconds = 0;
    _userPlaying = true;
}

Routine AnalyticsUserPlayedTime::IeWatchEngagement() {
    for (;;) {
        _idleSeconds += Time::DeltaTime();
        if (_idleSeconds >= secondWaitUseTap) _userPlaying = false;
        co_await NextFrame();
    }
}

Routine AnalyticsUserPlayedTime::IeCountPlayedTime() {
    co_await Seconds(kStepSeconds);
    for (;;) {
        if (!_userPlaying) co_await Until([this] { return _userPlaying; });
        AddPlayedStep();
        co_await Seconds(kStepSeconds);
    }
}

void AnalyticsUserPlayedTime::AddPlayedStep() {
    IDataStorage* store = dataStore.Value();
    if (!store) return;
    float old = store->GetCheckedData<float>(kPlayedSecondsKey, 0.f,
                                             [](float v) { return std::isfinite(v) && v >= 0; });
    float now = old + kStepSeconds;
    // Every step dirtying the store would make autosave write every few seconds of play: steps
    // ride along with the next save, and each whole minute asks for one, so a kill loses under a minute of
    // it.
    if (std::floor(now / 60) != std::floor(old / 60))
        store->SetData(kPlayedSecondsKey, now);
    else
        store->SetDataWithNextSave(kPlayedSecondsKey, now);
    if (stepMinutesReport <= 0) return;
    for (int m = minMinutesReport; m < maxMinutesReport; m += stepMinutesReport)
        if (old / 60 < m && m <= now / 60) onGotTime.Raise(m);
}

}  // namespace ly
