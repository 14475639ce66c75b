#pragma once
// Shows a saved int through editor hooks (a number and its text), shifted by `delta`, and follows
// every change while active.

#include <cstdint>
#include <string>

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class SavedIntObjectView : public Component {
public:
    // Editor-set.
    SavedDataIntObject* target = nullptr;
    std::int32_t delta = 0;
    Hook<std::int32_t> updateIntCallBack;
    Hook<std::string> updateStringCallBack;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();

    Subscription _changedSubscription;
};

}  // namespace ly
