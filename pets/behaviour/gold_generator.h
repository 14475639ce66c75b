#pragma once
// Drops on the yard. GoldGenerator hands out pooled drop views of its template; a GoldDropView
// credits its amount when tapped or when its time is up, an AdsBonusGoldView credits at once and
// only reports a tap.

#include "connect/effects/text_fly_up.h"
#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "foundation/saved/money_store_object.h"
#include "pets/yard/yard_tap_area.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/transform.h"

namespace ly {

class IDropItemView {
public:
    virtual ~IDropItemView() = default;
    virtual void Setup(TextFlyUpGenerator* textFlyUpGenerator, double gold, Vector3 worldPosition) = 0;
    virtual Transform& DropTransform() = 0;
};

class GoldGenerator : public Component {
public:
    TextFlyUpGenerator* textFlyUpGenerator = nullptr;
    const Template* template_ = nullptr;  // an IDropItemView

    void Generate(double gold, Vector3 position);

private:
    Pooler _pooler;
};

// Base of both drop kinds: a pooled picture on the yard that can be tapped.
class DropViewBase : public ObjPooler, public IDropItemView, public IYardTapTarget {
public:
    float aliveTime = 6;
    MoneyStoreObject* moneyStoreObject = nullptr;
    SpriteRenderer* picture = nullptr;

    Transform& DropTransform() override { return GetTransform(); }
    SpriteRenderer* TapPicture() const override { return picture; }
    void OnTapped() override { _clicked = true; }
    bool Clicked() const { return _clicked; }

protected:
    void Begin(Vector3 worldPosition);
    // Waits until the time is up or the drop is tapped.
    Routine IeWaitForTapOrTime();
    RoutineId _life = 0;

private:
    bool _clicked = false;
};

class GoldDropView : public DropViewBase {
public:
    void Setup(TextFlyUpGenerator* textFlyUpGenerator, double gold, Vector3 worldPosition) override;

private:
    Routine IeLife();
    double _gold = 0;
    TextFlyUpGenerator* _textFlyUpGenerator = nullptr;
};

class AdsBonusGoldView : public DropViewBase {
public:
    Hook<> onClicked;
    void Setup(TextFlyUpGenerator* textFlyUpGenerator, double gold, Vector3 worldPosition) override;

private:
    Routine IeLife();
};

// The whole-number text of a drop: halves go to the even neighbour.
std::string DropAmountText(double amount);

}  // namespace ly
