#pragma once
// NumberStore: a help button's saved stock of free uses, shown on the button; the advert icon
// replaces the number's meaning when the stock is empty.

#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/label.h"

namespace ly {

class INumberStore {
public:
    virtual ~INumberStore() = default;
    virtual int Value() = 0;
    virtual void SetValue(int value) = 0;
};

class NumberStore : public Component, public INumberStore {
public:
    // Editor-set.
    Label* textView = nullptr;
    GameObject* adsIcon = nullptr;  // shown exactly when the stock is 0
    SavedDataIntObject* valueStore = nullptr;

    int Value() override { return valueStore ? valueStore->Value() : 0; }
    void SetValue(int value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();
    Subscription _changedSubscription;
};

}  // namespace ly
