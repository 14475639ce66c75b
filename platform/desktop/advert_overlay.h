#pragma once
// AdvertOverlay: the simulated full-screen advert. It is built from engine interface objects on a
// canvas kept across scene loads and sorted above every game canvas, so the window's renderer
// draws it over the game and it takes every pointer while it shows. A rewarded advert counts down
// on unscaled frame time; at zero the reward is earned and the close button appears. Skip, offered
// during the countdown, ends it without the reward. Main thread only.

#include <functional>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"

namespace ly {

struct AdvertOverlayTexts {
    std::string title = "Advertisement";
    std::string countdown = "Reward in {0} s";  // {0}: whole seconds left
    std::string skip = "Skip";
    std::string close = "Close";
};

class AdvertOverlay : public Component {
public:
    static constexpr int kSortingOrder = 32000;

    struct Request {
        bool rewarded = false;
        float countdownSeconds = 0;  // 0: the close button shows at once
        std::function<void()> onEarned;
        std::function<void()> onClosed;
    };

    // The overlay, built on first use with these texts (again after the engine was torn down).
    static AdvertOverlay& Instance(const AdvertOverlayTexts& texts);

    bool Showing() const { return Owner().ActiveSelf(); }
    // False, and nothing changes, while another advert shows.
    bool Show(Request request);

    Button& SkipButton() const { return *_skip; }
    Button& CloseButton() const { return *_close; }
    const Label& CountdownLabel() const { return *_countdown; }

protected:
    void Update() override;

private:
    void Build(const AdvertOverlayTexts& texts);
    void RefreshCountdown();
    void Earn();
    void End();

    std::string _countdownText;
    Request _request;
    float _remaining = 0;
    Label* _countdown = nullptr;
    Button* _skip = nullptr;
    Button* _close = nullptr;
};

}  // namespace ly
