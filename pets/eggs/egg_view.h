#pragma once
// The egg on show in the yard. It wobbles now and then while it waits and every second once it is
// ready; a tap on a ready egg hatches it, a tap on one still waiting offers to skip time.

#include "pets/eggs/egg_data.h"
#include "pets/yard/yard_tap_area.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/transform.h"

namespace ly {

class IEggView {
public:
    virtual ~IEggView() = default;
    virtual Component& Self() = 0;
    virtual void Init(IEggData* data) = 0;
    virtual IEggData* TargetData() const = 0;
    virtual Event<>& OnEggOpened() = 0;
};

class EggView : public Component, public IEggView, public IYardTapTarget {
public:
    // Editor-set.
    SpriteRenderer* picture = nullptr;
    Hook<> triggerCanOpen;
    Hook<> triggerVibrate;
    Hook<> onOpenPopupTimeSkip;
    Hook<> onOpenEgg;

    Component& Self() override { return *this; }
    void Init(IEggData* data) override;
    IEggData* TargetData() const override { return _targetData; }
    Event<>& OnEggOpened() override { return _onEggOpened; }

    void OnClickToEgg();
    void Hide();

    SpriteRenderer* TapPicture() const override { return picture; }
    void OnTapped() override { OnClickToEgg(); }

private:
    Routine IeWobble();
    IEggData* _targetData = nullptr;
    Event<> _onEggOpened;
};

// The wobble the egg template binds to triggerVibrate: a short rock of its picture.
class EggWobbleView : public Component {
public:
    Transform* target = nullptr;
    float degrees = 12;
    float duration = 0.5f;

    void Play();

private:
    Routine IeRock();
    RoutineId _rock = 0;
};

}  // namespace ly
