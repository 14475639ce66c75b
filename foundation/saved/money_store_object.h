#pragma once
// A saved amount of money: the player's gold and the player's hearts are each one of these. There is
// no subtract or "enough" here: features compare amounts themselves and write the new amount.

#include "foundation/saved/saved_data_objects.h"

namespace ly {

class IMoneyStore {
public:
    virtual ~IMoneyStore() = default;
    virtual double Money() = 0;
    virtual void SetMoney(double money) = 0;
    // Raised after every change of the amount.
    virtual Event<>& OnMoneyChanged() = 0;
};

class MoneyStoreObject : public SavedDataDoubleObject, public IMoneyStore {
public:
    double Money() override { return Value(); }
    void SetMoney(double money) override { SetValue(money); }
    // The very subscriber list of OnDataObjectChanged.
    Event<>& OnMoneyChanged() override { return OnDataObjectChanged; }

    void AddMoney(int bonus) { SetMoney(Money() + bonus); }
    void ResetMoney() { SetMoney(0); }
    // A developer action bound in the editor.
    void MaxMoney() { SetMoney(Money() + 1000000); }
};

}  // namespace ly
