#pragma once
// The VIP medal on the yard: always shown; its animation calls GenerateHeart through an animation
// event, which drops hearts or (as often) 25 times as much gold near the medal.

#include "pets/yard/i_pet_area_view.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace ly {

class VipMedalView : public Component {
public:
    GameObject* view = nullptr;
    PetAreaViewInstance* petAreaViewInstance = nullptr;
    Transform* heartGeneratePoint = nullptr;
    float distanceGenerate = 0.5f;

    void GenerateHeart(int value);

protected:
    void OnEnable() override {
        if (view) view->SetActive(true);
    }
};

// Lets animation events call into a component: InvokeMethod runs the bound hook.
class AnimatorMethod : public Component {
public:
    Hook<> method;
    void InvokeMethod() { method.Invoke(); }
};

}  // namespace ly
