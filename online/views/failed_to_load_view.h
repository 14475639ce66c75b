#pragma once
// Shown when a score table could not be fetched: it tells a device without a network from a
// server that failed to answer.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/web_request.h"

namespace ly {

class FailedToLoadView : public Component {
public:
    // Editor-set.
    GameObject* serverFailedView = nullptr;
    GameObject* noInternetView = nullptr;
    IWebClient* webClient = nullptr;  // the shared client when unset

protected:
    void OnEnable() override;
};

}  // namespace ly
