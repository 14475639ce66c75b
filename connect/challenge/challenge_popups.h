#pragma once
// The time challenge's two popups: the confirmation that shows the time limit and the prize, and
// the offer of extra time once the clock has run out.

#include <functional>
#include <string>

#include "foundation/popup/popup.h"

namespace ly {

class PopupConfirmChallenge : public Popup {
public:
    Hook<const std::string&> setGoldView;
    Hook<int> setTimeView;

    using Popup::Open;  // the plain opening stays reachable beside this one
    void Open(int seconds, double golds, std::function<void()> callBackSuccess);
    // The popup's confirm button.
    void PressOk();

private:
    std::function<void()> _callBackSuccess;
};

class PopupWantMoreTime : public Popup {
public:
    Hook<int> setTimeView;

    // `callBack` learns whether the player took the extra time.
    using Popup::Open;  // the plain opening stays reachable beside this one
    void Open(int seconds, std::function<void(bool)> callBack);
    // Bound to the success of the popup's rewarded-advert button.
    void OnWatchedAds();
    void PressCancel();
    // Closing the popup any other way declines the offer, so the challenge never waits for ever.
    void Close() override;

private:
    void Answer(bool moreTime);
    std::function<void(bool)> _callBack;
};

}  // namespace ly
