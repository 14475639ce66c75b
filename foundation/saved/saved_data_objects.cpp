/*
 * Supplies the saved values' display texts and the saturating add behind AddInt. Texts are made
 * from Value(), so asking for one can store the default.
 */
#include "foundation/saved/saved_data_objects.h"

#include <algorithm>
#include <limits>

#include "foundation/saved/number_text.h"

namespace ly {

std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // The sum is taken in 64 bits, so two 32-bit operands cannot overflow before the clamp.
    return static_cast<std::int32_t>(std::clamp(std::int64_t{a} + b, lo, hi));
}

std::string SavedDataBoolObject::GetValueString() { return Value() ? "True" : "False"; }

void SavedDataIntObject::AddInt(std::int32_t value) { SetValue(SaturatingAdd(Value(), value)); }

// Widened first, so 2147483647 shows as 2147483648.
std::string SavedDataIntObject::GetValueString() { return std::to_string(std::int64_t{Value()} + 1); }

std::string SavedDataFloatObject::GetValueString() { return DefaultNumberText(Value()); }

std::string SavedDataDoubleObject::GetValueString() { return DefaultNumberText(Value()); }

}  // namespace ly
