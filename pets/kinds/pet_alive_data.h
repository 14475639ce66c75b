#pragma once
// One living pet: the awake time it has left. Pet views change the saved record in place, so the
// store always holds the current value.

#include "foundation/save/saved_record.h"

namespace ly {

struct PetAliveData : SavedRecordOf<PetAliveData> {
    static constexpr const char* SavedName = "Packs.Pet.PetAliveData";
    float AwakeTimeRemain = 0;  // seconds; at or below zero the pet sleeps

    PetAliveData() = default;
    explicit PetAliveData(float awakeTime) : AwakeTimeRemain(awakeTime) {}
    bool ToBeAsleep() const { return AwakeTimeRemain <= 0; }

    static void DeclareFields(FieldList<PetAliveData>& f) {
        f.Add("AwakeTimeRemain", &PetAliveData::AwakeTimeRemain);
    }
};

using PetAliveList = SavedList<std::shared_ptr<PetAliveData>>;

}  // namespace ly
