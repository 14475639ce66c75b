#pragma once
// Asks for a rating at moments of progress: every `stepLevel` levels from `startLevelIndex`, and
// three seconds after the living pets change once the player is at level index 10 with two pets.
// The rate popup itself keeps it to once a run and never after rating.

#include <vector>

#include "connect/levels/level_generator.h"
#include "connect/levels/level_generator_instance.h"
#include "foundation/popup/popup_event.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine.h"

namespace ly {

// What the prompt needs of the pet kinds, which live above the rewards.
class IPetKindsView {
public:
    virtual ~IPetKindsView() = default;
    virtual std::vector<Event<>*> AliveDataChangedEvents() = 0;
    virtual int OwnedPetCount() = 0;
};

class ShowRatePopupIfNeed : public Component {
public:
    static constexpr int kPetLevelIndex = 10;
    static constexpr int kPetCount = 2;

    // Editor-set.
    int stepLevel = 10;
    int startLevelIndex = 5;
    SavedDataIntObject* levelIndex = nullptr;
    PopupEvent* popupEvent = nullptr;
    const Template* popupRate = nullptr;
    LevelGeneratorInstance* levelGeneratorInstance = nullptr;
    IPetKindsView* petDataStore = nullptr;

    void ShowPopupRate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IeWatchLevels();
    Routine IeShowAfter(float seconds);
    void OnNextLevel();
    void OnPetsChanged();

    std::vector<std::pair<Event<>*, EventToken>> _petTokens;
    Handle<LevelGenerator> _generator;
    EventToken _nextLevelToken = 0;
};

}  // namespace ly
