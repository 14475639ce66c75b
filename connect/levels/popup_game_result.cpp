/*
 * Shows a cleared level's gold and can pay it out a second time. Opening stores the callback and
 * draws the amount and buttons. A double-reward click pays through a temporary DoubleGold and
 * redraws from the saved doubled level, so reopening the popup on the same level still shows it as
 * doubled.
 */
#include "connect/levels/popup_game_result.h"

#include <cstdio>
#include <cstdlib>

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "platform/engine/effect_position.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "shell/text/text_format.h"

namespace ly {

namespace {

constexpr int kDoubleRewardCoins = 10;

}  // namespace

std::string DoubleBonusText(double gold) {
    // Shortest text that reads back as the same double, never with an exponent for whole amounts.
    char buffer[64];
    // Seventeen digits are enough to restore any finite double. For 250, one digit gives 2e+02,
    // which reads back as 200; two give 2.5e+02, which matches but has an exponent, so it is
    // printed again as 250.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, gold);
        if (std::strtod(buffer, nullptr) == gold) break;
    }
    std::string text = buffer;
    if (text.find_first_of("eE") != std::string::npos) {
        std::snprintf(buffer, sizeof buffer, "%.0f", gold);
        text = buffer;
    }
    return "+" + text;
}

bool DoubleGold::PaidForThisLevel() const {
    return doubledLevel && levelIndex && doubledLevel->Value() == levelIndex->Value();
}

void DoubleGold::Pay(DollarFlyUpController* flyUp, Vector3 viewport) const {
    if (PaidForThisLevel()) return;
    // Marked before any coin flies, so a second click returns above and the redraw after Pay
    // already sees the level as doubled.
    if (doubledLevel && levelIndex) doubledLevel->SetValue(levelIndex->Value());
    const double share = (goldInLevel ? goldInLevel->Money() : 0) / kDoubleRewardCoins;
    MoneyStoreObject* target = gold;
    // Captures copies instead of this, because the DoubleGold may be a temporary that is gone when
    // a coin lands. Each call adds a tenth: 25 for a level worth 250.
    auto pay = [target, share] {
        if (target) target->SetMoney(target->Money() + share);
    };
    FlyUpCoins(flyUp, viewport, kDoubleRewardCoins, 0, nullptr, pay);
    LogRewardAddGold(AnalyticController::Instance());
}

void PopupGameResult::Open(std::function<void()> callBack) {
    _callBack = std::move(callBack);
    Popup::Open();
    ShowAmountAndButtons();
}

void PopupGameResult::ShowAmountAndButtons() {
    const bool doubled = Accounts().PaidForThisLevel();
    const double amount = goldInLevel ? goldInLevel->Money() : 0;
    if (doubleBonusView) doubleBonusView->SetText(DoubleBonusText(doubled ? 2 * amount : amount));
    if (doubleGoldButton) doubleGoldButton->SetActive(!doubled);
    if (auto* rect = nextButton ? nextButton->GetComponent<RectTransform>() : nullptr) {
        // Read only once, before the first write below, since later the position may already be
        // the centred 0.
        if (!_nextPairedX) _nextPairedX = rect->anchoredPosition.x;  // as laid out, beside the double button
        rect->anchoredPosition.x = doubled ? 0 : *_nextPairedX;
    }
}

void PopupGameResult::OnOpen() {
    onOpen.Raise();
    const int level = levelIndex ? levelIndex->Value() : 0;
    const int required = requireLevelIndexToGetPet ? requireLevelIndexToGetPet->Value() : 0;
    // Level indices start at 0 but the message counts from 1: with 4 required, indices 0 to 3 are
    // locked and the text names level 5.
    const bool petYardLocked = level < required;
    if (groupRequireLevel) groupRequireLevel->SetActive(petYardLocked);
    if (groupLeaderboard) groupLeaderboard->SetActive(!petYardLocked);
    if (requireLevelMessageView && requireLevelMessage)
        requireLevelMessageView->SetText(
            FormatText(requireLevelMessage->GetText(), {std::to_string(required + 1)}));
}

void PopupGameResult::ClickDoubleReward() {
    const Vector3 screen = EffectPosition(Owner());
    const Vector3 viewport{screen.x / static_cast<float>(Screen::Width()),
                           screen.y / static_cast<float>(Screen::Height()), 0};
    Accounts().Pay(dollarFlyUpController, viewport);
    ShowAmountAndButtons();
}

void PopupGameResult::ClickNext() {
    if (_callBack) _callBack();
    Close();
}

}  // namespace ly
