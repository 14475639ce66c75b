/*
 * Shows each popup's figures before opening it and hands the player's answer to a stored callback
 * at most once. The callback is moved out and cleared before it runs, so a repeated press or a
 * later close finds nothing to call.
 */
#include "connect/challenge/challenge_popups.h"

#include "foundation/money/money.h"

namespace ly {

void PopupConfirmChallenge::Open(int seconds, double golds, std::function<void()> callBackSuccess) {
    _callBackSuccess = std::move(callBackSuccess);
    setTimeView.Raise(seconds);
    setGoldView.Raise(Money(golds).ToString());
    Popup::Open();
}

void PopupConfirmChallenge::PressOk() {
    auto success = std::move(_callBackSuccess);
    _callBackSuccess = nullptr;
    if (success) success();
    Close();
}

void PopupWantMoreTime::Open(int seconds, std::function<void(bool)> callBack) {
    _callBack = std::move(callBack);
    setTimeView.Raise(seconds);
    Popup::Open();
}

void PopupWantMoreTime::OnWatchedAds() {
    // Answered before closing, so the acceptance stands and no refusal follows.
    Answer(true);
    Popup::Close();
}

void PopupWantMoreTime::PressCancel() {
    Answer(false);
    Popup::Close();
}

void PopupWantMoreTime::Close() {
    Answer(false);
    Popup::Close();
}

void PopupWantMoreTime::Answer(bool moreTime) {
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack(moreTime);
}

}  // namespace ly
