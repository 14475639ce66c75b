#pragma once
// How pets, drops, shops and popups reach the yard: drops are made through it, the time-skip offer
// acts on the egg on show, and the food shop reads the pet views on the yard. PetAreaViewInstance
// holds the live yard.

#include <string>
#include <vector>

#include "pets/eggs/egg_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/math.h"

namespace ly {

class IPetView;

class IPetAreaView {
public:
    virtual ~IPetAreaView() = default;
    virtual void GenerateHeart(double gold, Vector3 position) = 0;
    virtual void GenerateGold(double gold, Vector3 position) = 0;
    virtual void SkipTime(double seconds, const std::string& text) = 0;
    virtual const std::vector<IPetView*>& ListGeneratedPet() const = 0;
    virtual IEggData* CurrentEggData() const = 0;
};

class PetAreaViewInstance : public Asset {
public:
    IPetAreaView* Instance() const { return _instance; }
    void Setup(IPetAreaView* instance) { _instance = instance; }

private:
    IPetAreaView* _instance = nullptr;
};

}  // namespace ly
