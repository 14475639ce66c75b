#pragma once
// An egg kind: its price, its hatching time on the device's local clock and the rarity it hatches
// into, with the player's saved ownership ("OwnedEgg" + id) and purchase time ("OwnedTime" + id).
// EggDataStore lists every kind in shop order; the first is the free first egg.

#include <string>
#include <vector>

#include "foundation/money/money.h"
#include "foundation/save/i_data_storage.h"
#include "pets/eggs/pet_star.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/sprite.h"
#include "shell/text/text_localize_data.h"

namespace ly {

class IEggData {
public:
    virtual ~IEggData() = default;
    virtual const Template* EggView() const = 0;
    virtual Sprite* Avatar() const = 0;
    virtual const std::string& Description() const = 0;
    virtual ly::Money Cost() const = 0;
    virtual Event<>& OnEggBought() = 0;
    virtual void SkipTime(double seconds) = 0;
    virtual bool Owned() = 0;
    virtual bool CanOpen() = 0;
    virtual double SecondRemained() = 0;
    virtual void Open() = 0;
    virtual void Buy() = 0;
    virtual std::string Id() const = 0;
    virtual PetStar TargetPetStar() const = 0;
    virtual std::string EggName() const = 0;
    // The hatching time from purchase, as the shop shows it.
    virtual double HatchSeconds() const = 0;
};

class EggData : public Asset, public IEggData {
public:
    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    const Template* eggView = nullptr;  // an EggView
    TextLocalizeData* nameData = nullptr;
    Sprite* avatar = nullptr;
    std::string description;
    double cost = 0;
    float totalTimeToOpenEgg = 0;  // seconds from purchase
    PetStar targetPetStar = PetStar::Common;

    const Template* EggView() const override { return eggView; }
    Sprite* Avatar() const override { return avatar; }
    const std::string& Description() const override { return description; }
    ly::Money Cost() const override { return ly::Money(cost); }
    Event<>& OnEggBought() override { return _onEggBought; }
    void SkipTime(double seconds) override;
    bool Owned() override;
    void SetOwned(bool owned);
    DateTime OwnedTime();
    void SetOwnedTime(DateTime time);
    // Once an owned egg has been ready it stays ready: a clock set back later does not close it.
    bool CanOpen() override;
    double SecondRemained() override;
    void Open() override;
    void Buy() override;
    std::string Id() const override { return Name(); }
    PetStar TargetPetStar() const override { return targetPetStar; }
    std::string EggName() const override;
    double HatchSeconds() const override { return totalTimeToOpenEgg; }

    // Developer actions.
    void ShowTimeUnlock();
    void EditorSkip1Day() { SkipTime(86400); }

private:
    IDataStorage* Store() const { return dataStore.Value(); }
    Event<> _onEggBought;
};

class IEggDataStore {
public:
    virtual ~IEggDataStore() = default;
    virtual std::vector<IEggData*> Data() = 0;
};

class EggDataStore : public Asset, public IEggDataStore {
public:
    std::vector<EggData*> data;  // editor-set, shop order
    std::vector<IEggData*> Data() override { return {data.begin(), data.end()}; }
};

}  // namespace ly
