#pragma once
// Local notifications: one channel, notices scheduled under explicit ids with an optional repeat
// interval and icon names, cancel one or all, and the permission state. A notice scheduled under
// an id already in use replaces it. The desktop keeps the schedule in a JSON file in the data
// folder and shows notices as they fall due; tests use an in-memory fake. The host hands the game
// its facility.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"

namespace ly {

enum class PermissionStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;
    std::string description;
};

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon = "icon_0";
    std::string largeIcon = "icon_0";
    std::string channelId;
    bool autoCancel = true;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
    virtual PermissionStatus Permission() const = 0;
    virtual void RequestPermission(std::function<void(PermissionStatus)> result) = 0;
};

}  // namespace ly
