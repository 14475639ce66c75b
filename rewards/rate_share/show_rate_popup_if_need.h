#pragma once
// Asks for a rating at moments of progress: every `stepLevel` levels from `startLevelIndex`, and
// three seconds after the living pets change once the player is at level index 10 with two pets.
// The rate popup itself keeps it to once a run and never after rating. With a queue, a request
// waits for the popups the player has open.

#include <vector>

#include "foundation/popup/popup_event.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "shell/ui/popup_queue.h"

namespace ly {

// The live level generator's next-level event; none until the generator exists. The board lives
// below the rewards, so the composition supplies it.
class INextLevelSource {
public:
    virtual ~INextLevelSource() = default;
    virtual Event<>* NextLevelEvent() = 0;
};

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
    PopupQueue* popupQueue = nullptr;
    const Template* popupRate = nullptr;
    INextLevelSource* levelGeneratorInstance = nullptr;
    IPetKindsView* petDataStore = nullptr;

    void ShowPopupRate();

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.clear(); }

private:
    Routine IeWatchLevels();
    Routine IeShowAfter(float seconds);
    void OnNextLevel();
    void OnPetsChanged();

    // Scoped: the generator or a pet kind may go first.
    std::vector<Subscription> _subscriptions;
};

}  // namespace ly
