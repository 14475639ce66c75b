#pragma once
// The name editor: opens the on-screen keyboard for a new display name, sends it to the score
// server once the player is done, and shows it wherever the player's name is shown, whatever the
// server answered.

#include <string>

#include "online/client/leaderboard_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace ly {

class EditNameView : public Component {
public:
    // Editor-set.
    LeaderboardManager* leaderboardManager = nullptr;
    Hook<const std::string&> onChangedName;
    int characterLimit = 16;
    std::string placeholder = "Enter Your Name";

    // Opens the keyboard and watches it each frame until it is done, cancelled or lost focus.
    void TriggerShowEdit();
    void OnGotText(const std::string& text);

protected:
    // The keyboard goes with the editor that opened it.
    void OnDisable() override;

private:
    Routine IeWaitForKeyboard();
    LeaderboardRequest _request;
    bool _editing = false;
};

// A label of the player's name; every active one follows a change made by any of them.
class PlayerNameEditView : public Component {
public:
    Hook<const std::string&> actionSetNameView;
    static inline Event<const std::string&> OnChangedName;

    void TriggerChangeName(const std::string& name) { OnChangedName.Raise(name); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _nameSubscription;
};

}  // namespace ly
