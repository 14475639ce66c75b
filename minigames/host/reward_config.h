#pragma once
// The reward curve of the mini-games, f x diff^e in single precision, and a view that shows the
// reward of a saved value and follows it live.

#include "foundation/money/money.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly {

class RewardConfig : public Asset {
public:
    float e = 1;
    float f = 1;

    Money GetReward(int diff) const;
};

class RewardView : public Component {
public:
    SavedDataIntObject* diffObject = nullptr;
    RewardConfig* rewardConfig = nullptr;
    Hook<std::string> onRewardChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Subscription _subscription;
};

}  // namespace ly
