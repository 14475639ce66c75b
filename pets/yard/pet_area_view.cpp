/*
 * Runs the pet yard from activation to hatching. OnEnable publishes the yard, fits the camera and
 * subscribes to the egg and pet data, then starts the routine that waits for the level, gives the
 * free egg and sets _open. From then on data changes drive the views: a purchase leads to
 * GenerateEggs, an opened egg buys a pet, and changed pet records lead to GeneratePets.
 * _currentEggData links the countdown, the time skip and the background notice to the egg on show.
 * Heart and gold drops share one counter that decides when a bonus drop comes.
 */
#include "pets/yard/pet_area_view.h"

#include <algorithm>

#include "pets/behaviour/pet_view.h"
#include "platform/engine.h"

namespace ly {

void PetAreaView::OnEnable() {
    if (instanceObject) instanceObject->Setup(this);
    if (eggArea) eggArea->SetActive(false);
    ShowBuyEggButton(false);
    FitCamera();
    if (bannerSizeView) bannerSizeView->Setup(cam);

    // OnEnable runs again on reactivation, so the list is emptied first to keep one set of
    // listeners.
    _subscriptions.clear();
    if (IEggDataStore* eggs = eggDataStore.Value())
        for (IEggData* egg : eggs->Data())
            _subscriptions.push_back(egg->OnEggBought().Listen([this] { OnUserBoughtEgg(); }));
    if (petDataStore)
        for (PetUpgradeData* kind : petDataStore->data)
            _subscriptions.push_back(kind->OnAliveDataChanged().Listen([this] { GeneratePets(); }));

    // The player is back in the yard, so a pending egg notice has lost its purpose.
    if (notificationSetting)
        if (INotificationManager* notices = notificationManager.Value())
            notices->CancelNotification(notificationSetting->PushId());
    // Must be false before the routine starts: GeneratePets and OnUserBoughtEgg do nothing until
    // IeOpen sets it.
    _open = false;
    StartRoutine(IeOpen());
}

void PetAreaView::OnDisable() { _subscriptions.clear(); }

// Makes the view exactly as wide as the floor. orthographicSize is half the view's height, so a
// floor 5.4 wide at aspect 0.5625 gives 5.4 / 0.5625 * 0.5 = 4.8. A zero aspect would divide by
// zero, hence the early return.
void PetAreaView::FitCamera() {
    if (!cam || !floorView) return;
    float aspect = cam->Aspect();
    if (aspect <= 0) return;
    cam->orthographicSize = floorView->WorldBounds().width / aspect * 0.5f;
}

// Moves the camera's position to the right edge of the view; y and z stay the camera's own. With
// aspect 0.5625 and size 4.8 the half width is 2.7.
Vector3 PetAreaView::CamMax() const {
    Vector3 position = cam ? cam->GetTransform().Position() : Vector3::Zero();
    float halfWidth = cam ? cam->Aspect() * cam->orthographicSize : 0;
    return position + Vector3{halfWidth, 0, 0};
}

Vector3 PetAreaView::CamMin() const {
    Vector3 position = cam ? cam->GetTransform().Position() : Vector3::Zero();
    float halfWidth = cam ? cam->Aspect() * cam->orthographicSize : 0;
    return position - Vector3{halfWidth, 0, 0};
}

float PetAreaView::MaxPetX() const { return CamMax().x - camPaddingWidth; }

// The inner max guards against an anchor lying right of MaxPetX: the range then shrinks to the
// single point minX instead of being inverted.
Vector3 PetAreaView::RandomPetPosition() const {
    float minX = minPetAnchor ? minPetAnchor->Position().x : CamMin().x;
    Vector3 store = petStore ? petStore->GetTransform().Position() : Vector3::Zero();
    return {Random::Range(minX, std::max(minX, MaxPetX())), store.y, store.z};
}

Routine PetAreaView::IeOpen() {
    co_await Seconds(1);
    // Reaching the required level is enough: level 5 opens a yard that requires 5. If either level
    // object is unset, there is no level to wait for.
    co_await Until([this] {
        return !levelIndex || !requireLevelIndex || levelIndex->Value() >= requireLevelIndex->Value();
    });
    if (eggArea) eggArea->SetActive(true);
    // Has to precede the gift below, because Buy reaches OnUserBoughtEgg, which shows the egg only
    // in an open yard.
    _open = true;
    // The gift is the first egg in the store's list. With an empty list the saved flag stays
    // unset, so a later opening can still give it.
    if (ownedFirstEgg && !ownedFirstEgg->Value()) {
        IEggDataStore* eggs = eggDataStore.Value();
        std::vector<IEggData*> kinds = eggs ? eggs->Data() : std::vector<IEggData*>{};
        if (!kinds.empty()) {
            IEggData* first = kinds.front();
            ownedFirstEgg->SetValue(true);
            first->Buy();
            first->SkipTime(kFirstEggSkipSeconds);
            Log::Info("Bought First Egg " + first->Id(), this);
        }
    }
    // Catches up on pets and eggs obtained while the yard was closed, when their events were
    // ignored.
    GeneratePets();
    GenerateEggs();
    if (!_currentEggData) ShowBuyEggButton(true);
    StartRoutine(IeUpdateTime());
}

// Refreshes the countdown four times a second, which keeps the label close to the real remaining
// time. An egg that is ready to open has no countdown, so the label is hidden.
Routine PetAreaView::IeUpdateTime() {
    while (true) {
        if (timeView) {
            if (_currentEggData && _currentEggData->Owned() && !_currentEggData->CanOpen())
                timeView->Show(_currentEggData->SecondRemained());
            else
                timeView->Hide();
        }
        co_await Seconds(0.25);
    }
}

void PetAreaView::OnUserBoughtEgg() {
    if (_open && !_currentEggData) GenerateEggs();
}

void PetAreaView::GenerateEggs() {
    IEggDataStore* eggs = eggDataStore.Value();
    if (!eggs) return;
    for (IEggData* egg : eggs->Data()) {
        // Passes over the egg already on show, such as the gift that its own purchase has just
        // displayed, so that it does not get a second view.
        if ((_currentEggData && _currentEggData->Id() == egg->Id()) || !egg->Owned()) continue;
        GenerateEgg(egg);
        OnEggGenerated();
        Log::Info("Generated Egg: " + egg->Id() + " " + egg->Description(), this);
        return;
    }
}

void PetAreaView::GenerateEgg(IEggData* egg) {
    if (!egg->EggView() || !eggStore) {
        Log::Error("The egg " + egg->Id() + " has no view template or the yard no egg place", this);
        return;
    }
    GameObject* copy = Instantiate(*egg->EggView(), eggStore);
    copy->GetTransform().SetLocalPosition(Vector3::Zero());
    copy->GetTransform().SetLocalScale(Vector3::One());
    copy->GetTransform().SetLocalRotation(0);
    auto* view = copy->GetComponent<EggView>();
    if (!view) {
        Log::Error("The egg template of " + egg->Id() + " carries no egg view", this);
        return;
    }
    view->Init(egg);
    view->OnEggOpened().Subscribe([this, egg] { OnEggOpened(egg); });
    // Set only after the view exists and is bound; on the error paths above, the current egg and
    // the buy button stay as they were.
    _currentEggData = egg;
    ShowBuyEggButton(false);
    if (particleSwapView) particleSwapView->Emit(eggStore->GetTransform().Position());
}

// Raises the saved flag only when an egg is on show and the player owns a pet, so a newcomer with
// just the free egg does not trigger it.
void PetAreaView::OnEggGenerated() {
    if (_currentEggData && petDataStore && petDataStore->OwnedPetCount() > 0 && flagCanRequestNotification)
        flagCanRequestNotification->SetValue(true);
}

// Buys the pet record only; its view appears through the alive-data subscription, which calls
// GeneratePets. The egg place is freed even when no kind matches, and other owned eggs are not
// brought out here.
void PetAreaView::OnEggOpened(IEggData* egg) {
    if (PetUpgradeData* kind = GetNewPetFromEgg(*egg))
        kind->BuyNewPet();
    else
        Log::Error(std::string("No pet kind hatches from a ") + PetStarName(egg->TargetPetStar()) + " egg",
                   this);
    _currentEggData = nullptr;
    ShowBuyEggButton(true);
    if (particleSwapView && eggStore) particleSwapView->Emit(eggStore->GetTransform().Position());
}

PetUpgradeData* PetAreaView::GetNewPetFromEgg(const IEggData& egg) const {
    PetUpgradeData* chosen = nullptr;
    if (!petDataStore) return nullptr;
    for (PetUpgradeData* kind : petDataStore->data)
        if (kind->Star() == egg.TargetPetStar() &&
            (!chosen || kind->OwnedPetCount() < chosen->OwnedPetCount()))
            chosen = kind;
    return chosen;
}

// Brings the views in line with the pet records, whatever changed: records without a view get one,
// then views without a record go. Views and records are matched by the identity of the shared
// record, so two pets of one kind stay distinct and surviving views are not rebuilt. A record
// whose view could not be made is tried again on the next call.
void PetAreaView::GeneratePets() {
    if (!petDataStore || !_open) return;
    std::vector<std::pair<PetUpgradeData*, std::shared_ptr<PetAliveData>>> records;
    for (PetUpgradeData* kind : petDataStore->data)
        for (auto& record : kind->ListAliveData()) records.emplace_back(kind, record);

    auto hasView = [this](const std::shared_ptr<PetAliveData>& record) {
        return std::any_of(_listGeneratedPet.begin(), _listGeneratedPet.end(),
                           [&](IPetView* view) { return view->AliveData() == record; });
    };
    for (auto& [kind, record] : records)
        if (!hasView(record)) GeneratePet(kind, record);

    std::erase_if(_listGeneratedPet, [&](IPetView* view) {
        bool kept = std::any_of(records.begin(), records.end(),
                                [&](const auto& pair) { return pair.second == view->AliveData(); });
        if (!kept) Destroy(&view->Self().Owner());
        return !kept;
    });
}

void PetAreaView::GeneratePet(PetUpgradeData* kind, std::shared_ptr<PetAliveData> record) {
    if (!kind->PetView() || !petStore) {
        Log::Error("The pet kind " + kind->Id() + " has no view template or the yard no pet place", this);
        return;
    }
    GameObject* copy = Instantiate(*kind->PetView(), petStore);
    copy->GetTransform().SetLocalRotation(0);
    auto* view = copy->GetComponent<PetView>();
    if (!view) {
        Log::Error("The pet template of " + kind->Id() + " carries no pet view", this);
        Destroy(copy);
        return;
    }
    // Keep this left limit the same as in RandomPetPosition, so that the pet starts inside the
    // range it is given.
    float minX = minPetAnchor ? minPetAnchor->Position().x : CamMin().x;
    view->Init(this, std::move(record), kind, minX, MaxPetX(), RandomPetPosition());
    if (particleSwapView) particleSwapView->Emit(copy->GetTransform().Position());
    _listGeneratedPet.push_back(view);
}

// The text flies up whether or not an egg is on show; without one, no time is skipped.
void PetAreaView::SkipTime(double seconds, const std::string& text) {
    if (textFlyUpGenerator && eggStore)
        textFlyUpGenerator->Generate(text, eggStore->GetTransform().Position());
    if (_currentEggData) _currentEggData->SkipTime(seconds);
}

Vector3 PetAreaView::InView(Vector3 position) const {
    if (!cam) return position;
    const float low = CamMin().x + camPaddingWidth, high = MaxPetX();
    // Clamping needs low <= high, which fails when the view is narrower than twice the padding;
    // the position is then left alone. With edges at -2.7 and 2.7 and padding 0.5, a drop at x =
    // 3.5 moves to 2.2.
    if (low <= high) position.x = std::clamp(position.x, low, high);
    return position;
}

void PetAreaView::GenerateHeart(double gold, Vector3 position) {
    // A pet at the yard's edge drops beside itself, which may be past the edge: a drop must stay where
    // it can be seen and tapped.
    position = InView(position);
    // Both conditions must hold, and the count covers earlier drops of either sort, so the seventh
    // drop is the earliest that can turn into a bonus here. The bonus replaces the heart and
    // carries the same amount.
    bool bonusDue = Time::GameTime() - _lastTimeGenerateBonusGold >= timeLengthToGenerateBonusGold &&
                    _generatedCount >= MinCountGoldGenerateToHaveBonus;
    if (bonusDue) {
        GenerateAdsGold(gold, position);
        return;
    }
    if (heartGenerator) heartGenerator->Generate(gold, position);
    _generatedCount += 1;
}

void PetAreaView::GenerateGold(double gold, Vector3 position) {
    position = InView(position);
    // Counted before the test, so ten drops pass as plain gold and the eleventh becomes the bonus,
    // with no regard to the interval. Hearts dropped in between count too.
    _generatedCount += 1;
    if (_generatedCount <= 10) {
        if (goldGenerator) goldGenerator->Generate(gold, position);
        return;
    }
    GenerateAdsGold(gold, position);
}

// Restarts both the interval and the count, so a bonus from either path delays the next one on
// both.
void PetAreaView::GenerateAdsGold(double amount, Vector3 position) {
    _lastTimeGenerateBonusGold = Time::GameTime();
    _generatedCount = 0;
    if (bigGoldBonusGenerator) bigGoldBonusGenerator->Generate(amount, position);
}

void PetAreaView::ShowBuyEggButton(bool shown) {
    if (buttonBuyEgg) buttonBuyEgg->Owner().SetActive(shown);
}

void PetAreaView::OnApplicationPause(bool paused) {
    if (!notificationSetting) return;
    INotificationManager* notices = notificationManager.Value();
    if (!notices) return;
    if (!paused) {
        notices->CancelNotification(notificationSetting->PushId());
        return;
    }
    if (!_currentEggData) return;
    // An egg that is already ready gets the present moment as its time; one with 90 seconds left
    // gets now plus 90 seconds.
    DateTime fire = DateTime::Now().AddSeconds(std::max(0.0, _currentEggData->SecondRemained()));
    notices->ScheduleNotification(*notificationSetting, fire, std::nullopt, "icon_0", "icon_0");
}

}  // namespace ly
