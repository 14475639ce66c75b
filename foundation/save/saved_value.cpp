/*
 * Answers four questions about a saved value: its type, whether it fits a slot, whether it equals
 * another and which of two comes first. The first two rest on types being interned, so TypeOfValue
 * hands out an address that Conforms can compare directly. SameValue and SavedValueOrder disagree
 * on records on purpose of use: equality looks into their fields, while the order looks at
 * addresses.
 */
#include "foundation/save/saved_value.h"

#include <bit>
#include <functional>
#include <tuple>

#include "foundation/save/saved_codec.h"
#include "foundation/save/saved_objects.h"

namespace ly {

// A null object pointer inside the variant gives nullptr just as the empty variant does, so
// callers see one kind of null.
const SavedType* TypeOfValue(const SavedValue& value) {
    struct Visitor {
        const SavedType* operator()(std::monostate) const { return nullptr; }
        const SavedType* operator()(bool) const { return &SavedType::Bool(); }
        const SavedType* operator()(std::int32_t) const { return &SavedType::Int(); }
        const SavedType* operator()(float) const { return &SavedType::Float(); }
        const SavedType* operator()(double) const { return &SavedType::Double(); }
        const SavedType* operator()(const DateTime&) const { return &SavedType::DateTime(); }
        const SavedType* operator()(const TimeSpan&) const { return &SavedType::TimeSpan(); }
        const SavedType* operator()(const EnumValue& e) const { return e.type; }
        const SavedType* operator()(const std::string&) const { return &SavedType::String(); }
        const SavedType* operator()(const SavedObjectPtr& o) const { return o ? &o->Type() : nullptr; }
        const SavedType* operator()(const OtherPrimitive& p) const { return p.type; }
    };
    return std::visit(Visitor{}, value);
}

bool Conforms(const SavedValue& value, const SavedType& slot) {
    if (slot.Kind() == SavedKind::Object) return true;
    const SavedType* type = TypeOfValue(value);
    // IsObjectKind starts at List in the SavedKind order, so String has to be named here. A null
    // therefore fits a string or list slot but not an int or enum one.
    if (!type) return slot.Kind() == SavedKind::String || slot.IsObjectKind();
    // The match is exact: a list<int> does not fit a list<object> slot.
    return type == &slot;
}

bool SameValue(const SavedValue& a, const SavedValue& b) {
    // Different alternatives are unequal even when the numbers agree, as with int 1 and double
    // 1.0.
    if (a.index() != b.index()) return false;
    auto* objectA = std::get_if<SavedObjectPtr>(&a);
    if (!objectA) return a == b;
    const auto& objectB = std::get<SavedObjectPtr>(b);
    // Identity comes before the field walk, so a record holding a NaN still equals itself.
    if (*objectA == objectB) return true;
    // The null tests must come first, since the later operands dereference both pointers. Two
    // separate lists with the same elements end here as unequal.
    if (!*objectA || !objectB || &(*objectA)->Type() != &objectB->Type() ||
        (*objectA)->Type().Kind() != SavedKind::Record)
        return false;
    const auto& recordA = static_cast<const SavedRecord&>(**objectA);
    const auto& recordB = static_cast<const SavedRecord&>(*objectB);
    for (const auto& field : recordA.Info().Fields()) {
        SavedValue fieldA = field.get(recordA), fieldB = field.get(recordB);
        // Object fields compare by identity here, which also keeps self-referencing records finite.
        if (std::holds_alternative<SavedObjectPtr>(fieldA) ? fieldA != fieldB : !SameValue(fieldA, fieldB))
            return false;
    }
    return true;
}

bool SavedValueOrder::operator()(const SavedValue& a, const SavedValue& b) const {
    // Ordering by alternative first also guarantees that std::get below finds the same alternative
    // in b.
    if (a.index() != b.index()) return a.index() < b.index();
    return std::visit(
        [&b](const auto& left) -> bool {
            using V = std::decay_t<decltype(left)>;
            const V& right = std::get<V>(b);
            // Floats compare as unsigned bits because < on a NaN would break the strict order. The
            // result is not numeric: -1.0f (0xBF800000) comes after 1.0f (0x3F800000), and 0.0 and
            // -0.0 are distinct. Pointers go through std::less, which orders unrelated addresses
            // where the plain operator need not.
            if constexpr (std::is_same_v<V, std::monostate>)
                return false;
            else if constexpr (std::is_same_v<V, float>)
                return std::bit_cast<std::uint32_t>(left) < std::bit_cast<std::uint32_t>(right);
            else if constexpr (std::is_same_v<V, double>)
                return std::bit_cast<std::uint64_t>(left) < std::bit_cast<std::uint64_t>(right);
            else if constexpr (std::is_same_v<V, EnumValue>)
                return std::less<>()(left.type, right.type) ||
                       (left.type == right.type && left.value < right.value);
            else if constexpr (std::is_same_v<V, SavedObjectPtr>)
                return std::less<>()(left.get(), right.get());
            else if constexpr (std::is_same_v<V, OtherPrimitive>)
                return std::tie(left.bits, left.text) < std::tie(right.bits, right.text) ||
                       (std::tie(left.bits, left.text) == std::tie(right.bits, right.text) &&
                        std::less<>()(left.type, right.type));
            else
                return left < right;
        },
        a);
}

std::string DescribeValue(const SavedValue& value) {
    const SavedType* type = TypeOfValue(value);
    return type ? type->Describe() : "null";
}

void ThrowSavedTypeError(const SavedValue& value, const SavedType& wanted) {
    throw SavedTypeError("saved value is " + DescribeValue(value) + ", not " + wanted.Describe());
}

}  // namespace ly
