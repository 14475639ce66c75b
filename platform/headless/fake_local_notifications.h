#pragma once
// In-memory local notifications for tests: keeps what was scheduled under each id, the channels
// registered and every cancel, and answers permission requests with a chosen status.

#include <vector>

#include "platform/local_notifications.h"

namespace ly {

class FakeLocalNotifications : public ILocalNotifications {
public:
    void SetPermission(PermissionStatus status) { _permission = status; }
    // What a request grants (the permission then reads as this).
    void SetRequestAnswer(PermissionStatus status) { _answer = status; }

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<int>& Cancelled() const { return _cancelled; }
    int CancelAllCount() const { return _cancelAllCount; }
    int RequestCount() const { return _requests; }
    // The notice scheduled under `id`, or nullptr.
    const ScheduledNotification* Find(int id) const;

    void RegisterChannel(const NotificationChannel& channel) override { _channels.push_back(channel); }
    void Schedule(const ScheduledNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override { return _scheduled; }
    PermissionStatus Permission() const override { return _permission; }
    void RequestPermission(std::function<void(PermissionStatus)> result) override;

private:
    PermissionStatus _permission = PermissionStatus::Authorized;
    PermissionStatus _answer = PermissionStatus::Authorized;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<NotificationChannel> _channels;
    std::vector<int> _cancelled;
    int _cancelAllCount = 0;
    int _requests = 0;
};

}  // namespace ly
