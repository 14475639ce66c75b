#pragma once
// IconFlyUp: launches flying reward icons on a mini-game's screen overlay, from one viewport point
// to another, one every `deltaTime` seconds. Each icon pays its share (`callback`) as it lands; with
// the launcher inactive every share is paid at once. Icons still in flight when the mini-game goes
// are destroyed with it, unpaid.
//
//     iconFlyUp->Generate(from, goldAnchor->Viewport(), 1, 0.02f, nullptr, [gold] { gold->AddMoney(8); });

#include <functional>
#include <memory>

#include "foundation/pool/pooler.h"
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

class IconFlyUp : public Component {
public:
    Camera* uiCamera = nullptr;
    const Template* template_ = nullptr;  // a DollarFlyUp coin

    void Generate(Vector2 viewPortGenerate, Vector2 viewPortTarget, int count, float deltaTime,
                  std::function<void()> actionWhenGenerate, std::function<void()> callback);
    Pooler& GetPooler();

private:
    Routine IeGenerate(Vector3 localStart, Vector3 target, int count, float deltaTime,
                       std::function<void()> actionWhenGenerate, std::function<void()> callback);
    std::unique_ptr<Pooler> _pooler;
};

}  // namespace ly
