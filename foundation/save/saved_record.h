#pragma once
// Game records: plain classes with public fields that go into saves. A record declares, in one
// place, its saved class name (optionally its library) and its saved fields in order; the binary and
// the JSON formats both read that declaration.
//
//     struct CellData : ly::SavedRecordOf<CellData> {
//         static constexpr const char* SavedName = "Packs.ConnectBoard.CellData";
//         int x = 0, y = 0, iconIndex = 0;
//         static void DeclareFields(ly::FieldList<CellData>& f) {
//             f.Add("x", &CellData::x).Add("y", &CellData::y).Add("iconIndex", &CellData::iconIndex);
//         }
//     };
//
// Field types: any type with a SavedCodec (bool, int, float, double, DateTime, TimeSpan, saved
// enums, std::string, SavedList/SavedSet/SavedMap handles, std::shared_ptr to another record,
// SavedValue for an `object` field). Records are held as std::shared_ptr<T> and shared when stored
// twice. `static constexpr const char* SavedLibrary` overrides the game library name.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/save/saved_collections.h"

namespace ly {

template <typename R>
class FieldList {
public:
    template <typename M>
    FieldList& Add(std::string name, M R::* member) {
        _fields.push_back(SavedField{std::move(name), &SavedCodec<M>::Type(),
                                     [member](const SavedRecord& record) {
                                         return SavedCodec<M>::ToValue(static_cast<const R&>(record).*member);
                                     },
                                     [member](SavedRecord& record, const SavedValue& value) {
                                         static_cast<R&>(record).*member = SavedCodec<M>::FromValue(value);
                                     }});
        return *this;
    }
    std::vector<SavedField> Take() { return std::move(_fields); }

private:
    std::vector<SavedField> _fields;
};

template <typename R>
const char* SavedLibraryOf() {
    if constexpr (requires { R::SavedLibrary; })
        return R::SavedLibrary;
    else
        return kGameLibrary;
}

template <typename R>
const RecordInfo& RecordInfoOf() {
    static const RecordInfo& info = RecordInfo::Declare(
        R::SavedName, SavedLibraryOf<R>(), [] { return std::make_shared<R>(); },
        [] {
            FieldList<R> fields;
            R::DeclareFields(fields);
            return fields.Take();
        });
    return info;
}

template <typename R>
class SavedRecordOf : public SavedRecord {
public:
    SavedRecordOf() { (void)_declared; }
    const RecordInfo& Info() const override { return RecordInfoOf<R>(); }

private:
    // Declares the type at start-up, so that a file read before any feature touched the record
    // still finds its name.
    static inline const bool _declared = (RecordInfoOf<R>(), true);
};

template <typename R>
struct SavedCodec<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<SavedRecord, R>>> {
    static const SavedType& Type() { return RecordInfoOf<R>().Type(); }
    static SavedValue ToValue(const std::shared_ptr<R>& record) {
        if (!record) return {};
        return SavedObjectPtr(record);
    }
    static std::shared_ptr<R> FromValue(const SavedValue& value) {
        if (IsNull(value)) return nullptr;
        auto object = UnpackSaved<SavedObjectPtr>(value, Type());
        if (&object->Type() != &Type()) ThrowSavedTypeError(value, Type());
        return std::static_pointer_cast<R>(object);
    }
};

}  // namespace ly
