#pragma once
// Small parts of the yard: the remaining-time label, the burst shown where an egg or pet is placed,
// the tint of the buy-egg button while pressed, and the time-skip offer.

#include "foundation/popup/popup.h"
#include "pets/yard/i_pet_area_view.h"
#include "pets/yard/yard_tap_area.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/particle_burst.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {

class TimeView : public Component {
public:
    GameObject* groupStore = nullptr;
    Label* textView = nullptr;

    // "mm:ss" below an hour, "hh:mm:ss" from an hour on.
    static std::string Format(double seconds);
    void Show(double seconds);
    void Hide();
    void TestShow() { Show(90); }
};

class ParticleSwapView : public Component {
public:
    ParticleBurst* ps = nullptr;
    void Emit(Vector3 worldPosition);
};

// The yard's buy-egg button, a picture in the yard: tinted while pressed; the tap is bound by the
// composition (it opens the egg shop).
class ButtonBuyEgg : public Component, public IYardTapTarget {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    Color colorMouseDown{0.75f, 0.75f, 0.75f, 1};
    Color colorNormal = Color::White();
    Hook<> onClick;

    SpriteRenderer* TapPicture() const override { return spriteRenderer; }
    void OnPress(bool down) override;
    void OnTapped() override { onClick.Invoke(); }
};

class PopupTimeTravel : public Popup {
public:
    PetAreaViewInstance* petAreaViewInstance = nullptr;
    std::int64_t skipSeconds = 1800;
    Label* secondView = nullptr;

    void OnOpen() override;
    // The reward of the rewarded advert.
    void OnWatchedAds();
};

}  // namespace ly
