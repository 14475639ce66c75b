/*
 * Describes pet kinds as assets: settings come from the editor, while the living pets sit in the
 * save store. Other code works through IPetUpgradeData, buying and removing pets there and
 * following OnAliveDataChanged to learn when the list grows or shrinks. ListAliveData hands out
 * the shared saved records, so writing an awake time changes the save directly and raises no
 * event.
 */
#pragma once
// A pet kind: rarity, heart production while walking, the drop it waits for, the awake time one
// meal gives and its sell prices; the kind's living pets are saved under "PetAliveData" + id.
// PetDataStore lists every kind in store order.

#include <string>
#include <vector>

#include "connect/levels/all_pet_icon_view.h"
#include "foundation/money/money.h"
#include "foundation/save/i_data_storage.h"
#include "pets/eggs/pet_star.h"
#include "pets/kinds/pet_alive_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/sprite.h"
#include "shell/text/text_localize_data.h"

namespace ly {

// One row of a price table: the amount paid for a pet of rarity `target`.
struct PetStartToDouble {
    PetStar target = PetStar::Common;
    double value = 0;
};

// Sell prices by rarity, with separate tables for gold and hearts. A rarity without an entry is
// paid the table's first value, and an empty table pays 0.
class SellConfig : public Asset {
public:
    std::vector<PetStartToDouble> goldDict;
    std::vector<PetStartToDouble> heartDict;

    Money GetGoldSell(PetStar petStar) const { return Lookup(goldDict, petStar); }
    Money GetHeartSell(PetStar petStar) const { return Lookup(heartDict, petStar); }

private:
    static Money Lookup(const std::vector<PetStartToDouble>& table, PetStar star);
};

class IPetUpgradeData {
public:
    virtual ~IPetUpgradeData() = default;
    // Raised after a pet is added or removed, not when an awake time changes.
    virtual Event<>& OnAliveDataChanged() = 0;
    virtual std::string NameView() const = 0;
    virtual float PetGoldGenerateSpeed() const = 0;
    virtual double GoldValueToDrop() const = 0;
    virtual const Template* PetView() const = 0;
    // The list is a fresh copy but its records are the saved ones, so adding to or erasing from it
    // does not change which pets are owned.
    virtual std::vector<std::shared_ptr<PetAliveData>> ListAliveData() = 0;
    virtual float MaxAliveTime() const = 0;
    virtual PetStar Star() const = 0;
    virtual Sprite* Avatar() const = 0;
    virtual Sprite* BigAvatar() const = 0;
    // Not const, like the other reads of living pets, because a first read may store an empty
    // list.
    virtual bool HaveOwned() = 0;
    virtual void BuyNewPet() = 0;
    // Removes the oldest pet; with none owned it logs an error and raises no event.
    virtual void RemovePet() = 0;
    virtual Money GoldSellBonus() const = 0;
    virtual Money HeartSellBonus() const = 0;
    virtual int OwnedPetCount() = 0;
};

class PetUpgradeData : public Asset, public IPetUpgradeData {
public:
    // A newly added pet is awake this long, whatever its kind's meal gives.
    static constexpr float kNewPetAwakeSeconds = 30;

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    const Template* pet = nullptr;  // a PetView
    TextLocalizeData* nameView = nullptr;
    Sprite* avatar = nullptr;
    Sprite* bigAvatar = nullptr;
    float petGoldGenerateSpeed = 0;
    double goldValueToDrop = 0;
    PetStar star = PetStar::Common;
    float maxAliveTime = 0;
    const SellConfig* sellConfig = nullptr;
    Hook<> onBuyNewPet;

    Event<>& OnAliveDataChanged() override { return _onAliveDataChanged; }
    // Without a localized text the asset's own name is shown.
    std::string NameView() const override { return nameView ? nameView->GetText() : Name(); }
    float PetGoldGenerateSpeed() const override { return petGoldGenerateSpeed; }
    double GoldValueToDrop() const override { return goldValueToDrop; }
    const Template* PetView() const override { return pet; }
    std::vector<std::shared_ptr<PetAliveData>> ListAliveData() override;
    float MaxAliveTime() const override { return maxAliveTime; }
    PetStar Star() const override { return star; }
    Sprite* Avatar() const override { return avatar; }
    Sprite* BigAvatar() const override { return bigAvatar; }
    bool HaveOwned() override { return OwnedPetCount() > 0; }
    void BuyNewPet() override;
    void RemovePet() override;
    // A kind without a price asset sells for nothing.
    Money GoldSellBonus() const override { return sellConfig ? sellConfig->GetGoldSell(star) : Money(0); }
    Money HeartSellBonus() const override { return sellConfig ? sellConfig->GetHeartSell(star) : Money(0); }
    // Counts what ListAliveData returns, so empty entries of a damaged save are not counted as
    // pets.
    int OwnedPetCount() override { return int(ListAliveData().size()); }
    // The asset name is part of the save key: "Cat" is stored under "PetAliveDataCat". Renaming
    // the asset makes it look under another key, and names must differ between kinds or they would
    // share pets.
    std::string Id() const { return Name(); }

private:
    // The stored list itself (an empty one is stored on first read); empty without a store.
    PetAliveList SavedPets();
    Event<> _onAliveDataChanged;
};

class IPetDataStore {
public:
    virtual ~IPetDataStore() = default;
    virtual int OwnedPetCount() = 0;
};

// Adds up pets and collects avatars over its kinds, whose pointers it holds without owning them.
class PetDataStore : public Asset, public IPetDataStore, public IOwnedPetAvatars {
public:
    std::vector<PetUpgradeData*> data;  // editor-set, store order

    // Builds a new vector of interface pointers on every call, in the same order as `data`.
    std::vector<IPetUpgradeData*> Data() const { return {data.begin(), data.end()}; }
    int OwnedPetCount() override;
    std::vector<Sprite*> OwnedPetAvatars() override;
};

}  // namespace ly
