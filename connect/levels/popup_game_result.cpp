#include "connect/levels/popup_game_result.h"

#include <cstdio>
#include <cstdlib>

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "platform/engine/effect_position.h"
#include "platform/engine/screen.h"
#include "shell/text/text_format.h"

namespace ly {

namespace {

constexpr int kDoubleRewardCoins = 10;

}  // namespace

std::string DoubleBonusText(double gold) {
    // Shortest text that reads back as the same double, never with an exponent for whole amounts.
    char buffer[64];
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

void PopupGameResult::Open(std::function<void()> callBack) {
    if (doubleBonusView) doubleBonusView->SetText(DoubleBonusText(goldInLevel ? goldInLevel->Money() : 0));
    _callBack = std::move(callBack);
    Popup::Open();
}

void PopupGameResult::OnOpen() {
    onOpen.Raise();
    const int level = levelIndex ? levelIndex->Value() : 0;
    const int required = requireLevelIndexToGetPet ? requireLevelIndexToGetPet->Value() : 0;
    const bool petYardLocked = level < required;
    if (groupRequireLevel) groupRequireLevel->SetActive(petYardLocked);
    if (groupLeaderboard) groupLeaderboard->SetActive(!petYardLocked);
    if (requireLevelMessageView && requireLevelMessage)
        requireLevelMessageView->SetText(FormatText(requireLevelMessage->GetText(), {std::to_string(required + 1)}));
}

void PopupGameResult::ClickDoubleReward() {
    const Vector3 screen = EffectPosition(Owner());
    const Vector3 viewport{screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), 0};
    const double share = (goldInLevel ? goldInLevel->Money() : 0) / kDoubleRewardCoins;
    MoneyStoreObject* gold = goldData;
    auto pay = [gold, share] {
        if (gold) gold->SetMoney(gold->Money() + share);
    };
    FlyUpCoins(dollarFlyUpController, viewport, kDoubleRewardCoins, 0, nullptr, pay);
    LogRewardAddGold(AnalyticController::Instance());
}

void PopupGameResult::ClickNext() {
    if (_callBack) _callBack();
    Close();
}

}  // namespace ly
