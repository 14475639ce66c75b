#pragma once
// A single saved value held by a small configuration asset that names a store, a key and a default.
// The asset keeps no value of its own: every read and write goes to the store, so all objects naming
// the same store and key see the same value, while a write raises only the writing object's events.
// A save is outside input: a key holding another kind, or a value `acceptable` refuses, is replaced
// by the default with a warning, so a damaged or edited save cannot stop the game.

#include <functional>
#include <string>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"

namespace ly {

// Any saved value taken as text, whatever its kind.
class IEventDataObject {
public:
    virtual ~IEventDataObject() = default;
    virtual std::string GetValueString() = 0;
};

template <typename T>
class AbstractSavedDataObject : public Asset, public IEventDataObject {
public:
    // Editor-set.
    InterfaceObject<IDataStorage> sourceData;
    std::string dataKey;
    T defaultValue{};
    // Empty: every value of the kind is fine.
    std::function<bool(const T&)> acceptable;

    // Raised after every write, in this order.
    Event<T> OnDataChanged;
    Event<> OnDataObjectChanged;

    // The stored value; an absent key stores and returns the default. Without a store the read logs
    // and yields the default, storing nothing.
    T Value() {
        IDataStorage* store = sourceData.Value();
        if (!store) return defaultValue;
        return store->GetCheckedData<T>(dataKey, defaultValue,
                                        [this](const T& value) { return !acceptable || acceptable(value); });
    }
    // Writes even an equal value, then raises both events. Without a store it logs and does nothing.
    void SetValue(const T& value) {
        IDataStorage* store = sourceData.Value();
        if (!store) return;
        store->SetData(dataKey, value);
        OnDataChanged.Raise(value);
        OnDataObjectChanged.Raise();
    }

    virtual SavedValue GetObjectValue() { return SavedCodec<T>::ToValue(Value()); }

protected:
    AbstractSavedDataObject() = default;
};

}  // namespace ly
