#pragma once
// The shared door for short messages: any feature raises a toast; the active toast controller, if
// any, shows it. With no controller the message is dropped.

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "shell/text/text_localize_data.h"

namespace ly {

class ToastEvent : public Asset {
public:
    Event<const std::string&> EventShowToast;
    // Editor-set canned messages.
    TextLocalizeData* rewardNotReady = nullptr;
    TextLocalizeData* noticeReset = nullptr;

    void InvokeEventShowToast(const std::string& message) { EventShowToast.Raise(message); }
    void InvokeEventShowToastRewardNotReady() { InvokeCanned(rewardNotReady); }
    void InvokeEventShowToastNoticeReset() { InvokeCanned(noticeReset); }

private:
    void InvokeCanned(const TextLocalizeData* text) {
        if (text) InvokeEventShowToast(text->GetText());
    }
};

}  // namespace ly
