/*
 * Runs the time challenge as a small state machine whose mode decides whether the button, the bar
 * or neither is shown. A new board resets it to the button or to nothing; confirming fixes the
 * prize, switches to the bar and starts a countdown routine, which runs the clock, asks once about
 * extra time and may run the clock again. Clearing the board stops that routine and judges the win
 * by the time last shown on the bar. The prize and pause flag are shared with the routine, so both
 * are set before it starts.
 */
#include "connect/challenge/time_challenge_area.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ads_analytics/analytic_controller.h"
#include "platform/engine/button.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace ly {

namespace {

void LogAnalytics(const char* event) {
    if (auto* analytics = AnalyticController::Instance()) analytics->LogEvent(event);
}

}  // namespace

void TimeChallengeArea::Awake() {
    if (timeChallengeAreaInstance) timeChallengeAreaInstance->SetInstance(this);
}

bool TimeChallengeArea::ConditionWork() const { return levelIndex && levelIndex->Value() >= minLevelToWork; }

void TimeChallengeArea::SetShowingMode(ShowingModeEnum mode) {
    _showingMode = mode;
    if (buttonView) buttonView->SetActive(mode == ShowingModeEnum::Button);
    if (timeProgress) {
        if (mode == ShowingModeEnum::Progress)
            timeProgress->Show();
        else
            timeProgress->Hide();
    }
}

void TimeChallengeArea::OnBoardGenerate(IBoardView* boardView) {
    if (tutorialView) tutorialView->SetActive(false);
    StopCountdown();
    _boardView = boardView;
    _prize = {};
    _pausedTime = false;
    SetShowingMode(ConditionWork() ? ShowingModeEnum::Button : ShowingModeEnum::None);
    if (_showingMode == ShowingModeEnum::Button && completedTutorialChallenge &&
        !completedTutorialChallenge->Value() && tutorialView)
        tutorialView->SetActive(true);
}

void TimeChallengeArea::OnPressChallenge() {
    if (completedTutorialChallenge && !completedTutorialChallenge->Value()) {
        completedTutorialChallenge->SetValue(true);
        if (tutorialView) tutorialView->SetActive(false);
    }
    const ChallengePrize prize = GetPrize();
    if (!popupConfirmChallenge) return;
    // The prize is copied so the limit played is the one shown, and the handle lets a late
    // confirmation pass when the area is gone.
    Handle<TimeChallengeArea> self(this);
    popupConfirmChallenge->Open(prize.seconds, prize.gold, [self, prize] {
        if (self) self->OnConfirmedToChallenge(prize.gold, prize.seconds);
    });
}

void TimeChallengeArea::OnConfirmedToChallenge(double prizeGolds, int prizeSeconds) {
    _prize = {true, prizeGolds, prizeSeconds};
    SetShowingMode(ShowingModeEnum::Progress);
    StopCountdown();
    _pausedTime = false;
    _countdown = StartRoutine(IeCountdown());
    LogAnalytics("play_challenge_mode");
}

void TimeChallengeArea::OnLevelCleared() {
    StopCountdown();
    // Only a running challenge with time on the bar wins: a clock that ran out left exactly 0
    // there, which also covers a board cleared while extra time is on offer.
    if (_showingMode == ShowingModeEnum::Progress && timeProgress && timeProgress->Time() >= 0.01f) {
        LogAnalytics("got_challenge_prize");
        if (gotPrizeCount) gotPrizeCount->AddInt(1);
        // Not stopped by the next board: the prize is never lost to a quick "next level".
        StartRoutine(IeReceiveReward(_prize.gold));
    }
    SetShowingMode(ShowingModeEnum::None);
}

void TimeChallengeArea::Pause() {
    // A second pause would otherwise save the already hidden mode, and resuming would bring
    // nothing back.
    if (_pausedTime) return;
    _pausedTime = true;
    _pausedShowingMode = _showingMode;
    SetShowingMode(ShowingModeEnum::None);
}

void TimeChallengeArea::Resume() {
    _pausedTime = false;
    SetShowingMode(_pausedShowingMode);
}

ChallengePrize TimeChallengeArea::GetPrize() const {
    IBoardView* board = _boardView.Get();
    if (!board) {
        Log::Error("Cannot Get Prize When BoardView Is Null", this);
        return {};
    }
    return PrizeFor(static_cast<int>(board->CellStoreView()->ShowingCells().size()),
                    gotPrizeCount ? gotPrizeCount->Value() : 0);
}

ChallengePrize TimeChallengeArea::PrizeFor(int tiles, int prizesWon) {
    const float n = static_cast<float>(tiles);
    // For 20 tiles the base is 28.4 and the extra part 20, so 48 seconds after truncation; one
    // prize won leaves 38, two or more leave 28.
    const float base = 1.4f * n + 0.001f * n * n;
    const float shrink = 1.f - std::min(0.5f * static_cast<float>(prizesWon), 1.f);
    return {true, 45.0 * tiles, static_cast<int>(base + 0.05f * n * n * shrink)};
}

int TimeChallengeArea::BonusSeconds(int prizeSeconds) {
    // The minimum of 15 decides for limits up to 100 seconds; above that, 137 gives 20.55, rounded
    // to 21.
    return static_cast<int>(std::nearbyint(std::max(15.f, 0.15f * static_cast<float>(prizeSeconds))));
}

void TimeChallengeArea::StopCountdown() {
    if (_countdown) StopRoutine(_countdown);
    _countdown = 0;
}

void TimeChallengeArea::ShowTime(float seconds) {
    if (!timeProgress) return;
    timeProgress->SetTime(seconds);
    // Measured against the original limit even on the bonus clock: 15 extra seconds after a limit
    // of 48 start the bar near 0.31.
    timeProgress->SetPercent(_prize.seconds > 0 ? seconds / static_cast<float>(_prize.seconds) : 0.f);
}

Routine TimeChallengeArea::IeRunClock(float seconds) {
    for (float t = seconds;;) {
        ShowTime(t);
        if (!_pausedTime) t -= Time::DeltaTime();
        if (t < 0) {
            ShowTime(0);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine TimeChallengeArea::IeCountdown() {
    co_await IeRunClock(static_cast<float>(_prize.seconds));
    const int bonus = BonusSeconds(_prize.seconds);
    // The answer may come after this routine was stopped (a new board), so it lands in shared state.
    auto answer = std::make_shared<int>(-1);
    ShowSecondChanceChallenge(bonus, [answer](bool moreTime) { *answer = moreTime ? 1 : 0; });
    while (*answer < 0) co_await NextFrame();
    if (*answer == 1) co_await IeRunClock(static_cast<float>(bonus));
    SetShowingMode(ShowingModeEnum::None);
}

// Without a popup the answer is no at once, and the waiting loop in IeCountdown ends without a
// frame.
void TimeChallengeArea::ShowSecondChanceChallenge(int bonusTime, std::function<void(bool)> callBackResult) {
    if (popupWantMoreTime)
        popupWantMoreTime->Open(bonusTime, std::move(callBackResult));
    else
        callBackResult(false);
}

Routine TimeChallengeArea::IeReceiveReward(double gold) {
    co_await Seconds(RewardDelaySeconds);
    const int amount = static_cast<int>(gold);
    // Copied so that the payment callbacks hold no pointer to the area and may run after it is
    // gone.
    MoneyStoreObject* store = goldStore;
    auto pay = [store](int times, int each) {
        if (store) store->AddMoney(times * each);
    };
    if (openDoubleGift)
        openDoubleGift(amount, [pay, amount] { pay(1, amount); }, [pay, amount] { pay(2, amount); });
    else
        pay(1, amount);
}

}  // namespace ly
