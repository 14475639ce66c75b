#pragma once
// The tray under the five-in-a-row board and its draggable stones. A stone is picked up where the
// finger lands on it, floats a little above the finger while dragged (so the finger does not hide
// it), eases after its target every frame and goes back to the tray when dropped.

#include <functional>
#include <vector>

#include "minigames/fiveinarow/caro_types.h"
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
#include "platform/touch_input.h"

namespace ly::Caro {

using StoneAction = std::function<void(Vector3 worldPosition, caro::CellType)>;

class DragIconView : public Component {
public:
    Camera* targetCamera = nullptr;
    float colliderRadius = 0.6f;
    caro::CellType cellType = caro::CellType::O;
    float spaceWithFinger = 0.06f;  // of the screen height
    float normalLerpMoveSpeed = 0.35f;
    float minMoveSpeed = 4;
    float normalLerpScaleSpeed = 0.3f;
    float minScaleSpeed = 3;
    Hook<> onPickup;

    void Setup(Vector3 defaultLocalPosition, Vector3 defaultScale, StoneAction onDrop,
               StoneAction onHighLight);
    Vector3 TargetLocalPosition() const { return _targetLocalPosition; }
    Vector3 TargetLocalScale() const { return _targetLocalScale; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Vector3 ToParentSpace(Vector3 world) const;
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    StoneAction _onDrop, _onHighLight;
    Vector3 _defaultScale = Vector3::One(), _defaultLocalPosition;
    Vector3 _targetLocalPosition, _targetLocalScale = Vector3::One();
    Vector3 _pressMouseWorldPos, _pressLocalPos;
    bool _pressing = false;
    Subscription _downSubscription, _updateSubscription, _upSubscription;
};

class BgStoreIcon : public Component {
public:
    void Setup(Vector3 localPosition) { GetTransform().SetLocalPosition(localPosition); }
};

class IconTrayView : public Component {
public:
    std::vector<DragIconView*> dragIconViews;
    BgStoreIcon* bgStoreIcon = nullptr;
    StoneAction OnIconDrop;
    StoneAction OnIconHighLight;

    void Setup(Vector2 position, int gridSize);
};

}  // namespace ly::Caro
