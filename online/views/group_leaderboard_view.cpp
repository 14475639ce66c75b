/*
 * The time span travels from storage or a click through Show to the hooks, and FocusButton turns
 * the focused component into tab faces.
 */
#include "online/views/group_leaderboard_view.h"

namespace ly {

TimeSpanType GroupLeaderboardView::CurrentTimeSpan() {
    IDataStorage* store = dataStore.Value();
    return store ? store->GetData<TimeSpanType>(kCurrentTimeSpanTypeKey, TimeSpanType::Today)
                 : TimeSpanType::Today;
}

void GroupLeaderboardView::Show(TimeSpanType timeSpan) {
    if (IDataStorage* store = dataStore.Value())
        store->SetData<TimeSpanType>(kCurrentTimeSpanTypeKey, timeSpan);
    // The span must be set before the fetch hook runs, which takes no argument.
    actionSetTimeSpan.Raise(timeSpan);
    actionGetData.Raise();
    for (ButtonTimeSpan* button : buttons) {
        if (button && button->type == timeSpan) {
            actionFocusButton.Raise(button);
            return;
        }
    }
}

void ButtonTabView::SetActive(bool active) {
    for (GameObject* group : groupActive)
        if (group) group->SetActive(active);
    for (GameObject* group : groupInactive)
        if (group) group->SetActive(!active);
}

void ButtonsTabView::FocusButton(const Component* focused) {
    // Owners are compared since the focused component may be another type on the tab's object;
    // null turns every tab inactive.
    for (ButtonTabView* tab : buttonTabViews)
        if (tab) tab->SetActive(focused && &tab->Owner() == &focused->Owner());
}

}  // namespace ly
