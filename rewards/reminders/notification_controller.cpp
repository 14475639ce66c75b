/*
 * Awake either finishes at once or starts IeWaitToRequest, which polls the flag and ends in
 * Request, directly or through the action handed to the popup. That action runs when the popup
 * closes, so the system question follows the explanation. Awake returns before starting the
 * routine when notificationManager is null, which is why Request uses the pointer unchecked.
 */
#include "rewards/reminders/notification_controller.h"

#include "foundation/popup/popup_manager.h"

namespace ly {

void PopupRequestNotification::Open(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    Popup::Open();
}

void PopupRequestNotification::Close() {
    // The action is taken out of the member before it runs, so a second Close, even one made from
    // inside the action, finds nothing and cannot run it twice.
    if (auto action = std::exchange(_onClose, nullptr)) action();
    Popup::Close();
}

void NotificationController::Awake() {
    if (!notificationManager) {
        Log::Warning("No notification manager: the permission is not asked for", this);
        return;
    }
    if (notificationManager->GetPermissionStatus() == PermissionStatus::Authorized) {
        notificationManager->RequestPermissions(nullptr);
        // While the game runs no reminder is pending; the next pause schedules them again.
        notificationManager->CancelAllNotification();
        return;
    }
    StartRoutine(IeWaitToRequest());
}

Routine NotificationController::IeWaitToRequest() {
    co_await Seconds(0.5);
    while (flagCanRequestPermission && !flagCanRequestPermission->Value()) co_await Seconds(0.5);
    co_await Seconds(3);
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    auto* popup = manager ? manager->GetPopup<PopupRequestNotification>() : nullptr;
    if (!popup) {
        Request();
        co_return;
    }
    Handle<NotificationController> self(this);
    popup->Open([self] {
        if (self) self->Request();
    });
}

void NotificationController::Request() {
    INotificationManager* manager = notificationManager;
    manager->RequestPermissions([manager](PermissionStatus status) {
        if (status == PermissionStatus::Authorized) manager->CancelAllNotification();
    });
}

}  // namespace ly
