#pragma once
// The score table's tabs: today, this week, all time. The chosen tab is saved and restored each
// time the table opens, which also fetches it afresh; a tab click selects its time span.

#include <vector>

#include "foundation/save/i_data_storage.h"
#include "foundation/save/saved_codec.h"
#include "online/client/score_records.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"

namespace ly {

LY_SAVED_ENUM(TimeSpanType, "Online.TimeSpanType")

// One tab button: its click asks for its time span.
class ButtonTimeSpan : public Component {
public:
    TimeSpanType type = TimeSpanType::Today;
    Hook<TimeSpanType> actionClick;

    void TriggerClick() { actionClick.Raise(type); }
};

class GroupLeaderboardView : public Component {
public:
    static constexpr const char* kCurrentTimeSpanTypeKey = "CurrentTimeSpanType";

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    std::vector<ButtonTimeSpan*> buttons;
    Hook<Component*> actionFocusButton;
    Hook<TimeSpanType> actionSetTimeSpan;
    Hook<> actionGetData;

    TimeSpanType CurrentTimeSpan();
    // Saves the choice, sets the fetch's time span, fetches and focuses the tab of that span.
    void Show(TimeSpanType timeSpan);

protected:
    void OnEnable() override { Show(CurrentTimeSpan()); }
};

// A tab's two faces.
class ButtonTabView : public Component {
public:
    std::vector<GameObject*> groupActive;
    std::vector<GameObject*> groupInactive;
    Hook<ButtonTabView*> actionClick;

    void SetActive(bool active);
    void TriggerClick() { actionClick.Raise(this); }
};

class ButtonsTabView : public Component {
public:
    std::vector<ButtonTabView*> buttonTabViews;

    // Each tab is shown active iff it sits on `focused`'s object.
    void FocusButton(const Component* focused);
};

}  // namespace ly
