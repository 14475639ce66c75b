#pragma once
// The concrete single saved values: a feature is handed one of these in the editor and reads or
// writes Value() without knowing its key.

#include <cstdint>
#include <string>

#include "foundation/saved/abstract_saved_data_object.h"

namespace ly {

class SavedDataBoolObject : public AbstractSavedDataObject<bool> {
public:
    void InvertValue() { SetValue(!Value()); }
    // "True" or "False".
    std::string GetValueString() override;
};

class SavedDataIntObject : public AbstractSavedDataObject<std::int32_t> {
public:
    // Saturates at the int range instead of wrapping.
    void AddInt(std::int32_t value);
    // One more than the value: counters are saved from 0 and shown from 1.
    std::string GetValueString() override;
};

class SavedDataFloatObject : public AbstractSavedDataObject<float> {
public:
    std::string GetValueString() override;
};

class SavedDataDoubleObject : public AbstractSavedDataObject<double> {
public:
    std::string GetValueString() override;
};

class SavedDataStringObject : public AbstractSavedDataObject<std::string> {
public:
    std::string GetValueString() override { return Value(); }
};

// a + b held to the 32-bit range.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b);

}  // namespace ly
