/*
 * Turns an amount and a place into a pooled drop whose life is a routine. Generate takes a view
 * from the pool and passes it to Setup, which calls Begin and then starts IeLife; that waits for a
 * tap or the time limit and ends by retiring the view.
 */
#include "pets/behaviour/gold_generator.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

#include <cmath>

namespace ly {

void GoldGenerator::Generate(double gold, Vector3 position) {
    auto* drop = _pooler.GetObj<IDropItemView>(template_, &Owner());
    if (!drop) {
        Log::Error("The drop template is missing or is no drop", this);
        return;
    }
    // A pooled view may still carry the scale and rotation of its last use.
    Transform& t = drop->DropTransform();
    t.SetLocalScale(Vector3::One());
    t.SetLocalRotation(0);
    drop->Setup(textFlyUpGenerator, gold, position);
}

void DropViewBase::Begin(Vector3 worldPosition) {
    GetTransform().SetPosition(worldPosition);
    Active();
    // A tap left over from the view's last life would end the new wait at once.
    _clicked = false;
    StopRoutine(_life);
}

Routine DropViewBase::IeWaitForTapOrTime() {
    // The tap is polled once a frame, so it takes effect when the routine next resumes, not inside
    // OnTapped.
    for (float t = 0; t < aliveTime && !_clicked; t += Time::DeltaTime()) co_await NextFrame();
}

// 2.5 becomes "+2" and 3.5 becomes "+4".
std::string DropAmountText(double amount) {
    return "+" + std::to_string(static_cast<long long>(std::nearbyint(amount)));
}

void GoldDropView::Setup(TextFlyUpGenerator* textFlyUpGenerator, double gold, Vector3 worldPosition) {
    _gold = gold;
    _textFlyUpGenerator = textFlyUpGenerator;
    Begin(worldPosition);
    _life = StartRoutine(IeLife());
}

Routine GoldDropView::IeLife() {
    co_await IeWaitForTapOrTime();
    // The store is credited only here, so the amount is not in the balance while the drop lies on
    // the yard.
    if (moneyStoreObject) moneyStoreObject->SetMoney(moneyStoreObject->Money() + _gold);
    if (_textFlyUpGenerator) _textFlyUpGenerator->Generate(DropAmountText(_gold), GetTransform().Position());
    Inactive();
}

void AdsBonusGoldView::Setup(TextFlyUpGenerator*, double gold, Vector3 worldPosition) {
    Begin(worldPosition);
    if (moneyStoreObject) moneyStoreObject->SetMoney(moneyStoreObject->Money() + gold);
    _life = StartRoutine(IeLife());
}

Routine AdsBonusGoldView::IeLife() {
    co_await IeWaitForTapOrTime();
    if (Clicked()) onClicked.Invoke();
    Inactive();
}

}  // namespace ly
