#pragma once
// Asks for the notification permission at a good moment: at once where it is already granted
// (creating the channel and clearing reminders left from the last run), otherwise once the pet yard
// raises flagCanRequestPermission, after a popup that explains the reminders.

#include <functional>

#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "foundation/saved/saved_data_objects.h"
#include "rewards/reminders/notification_manager.h"

namespace ly {

class PopupRequestNotification : public Popup {
public:
    using Popup::Open;  // the plain opening stays reachable beside this one
    void Open(std::function<void()> onClose);
    // Runs the stored action, then closes.
    void Close() override;

private:
    std::function<void()> _onClose;
};

class NotificationController : public Component {
public:
    // Editor-set.
    INotificationManager* notificationManager = nullptr;
    SavedDataBoolObject* flagCanRequestPermission = nullptr;
    PopupEvent* popupEvent = nullptr;

protected:
    void Awake() override;

private:
    Routine IeWaitToRequest();
    void Request();
};

}  // namespace ly
