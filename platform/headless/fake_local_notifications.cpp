/*
 * Keeps pending notifications in a list with at most one entry per id, and counts or logs the
 * calls that change it.
 */
#include "platform/headless/fake_local_notifications.h"

#include <algorithm>

namespace ly {

const ScheduledNotification* FakeLocalNotifications::Find(int id) const {
    auto it = std::find_if(_scheduled.begin(), _scheduled.end(), [id](const auto& n) { return n.id == id; });
    // The pointer goes into the vector, so a later Schedule or Cancel may invalidate it.
    return it == _scheduled.end() ? nullptr : &*it;
}

void FakeLocalNotifications::Schedule(const ScheduledNotification& notification) {
    std::erase_if(_scheduled, [&](const auto& n) { return n.id == notification.id; });
    _scheduled.push_back(notification);
}

void FakeLocalNotifications::Cancel(int id) {
    std::erase_if(_scheduled, [id](const auto& n) { return n.id == id; });
    // Logged even when nothing was scheduled under the id.
    _cancelled.push_back(id);
}

void FakeLocalNotifications::CancelAll() {
    _scheduled.clear();
    ++_cancelAllCount;
}

void FakeLocalNotifications::RequestPermission(std::function<void(PermissionStatus)> result) {
    ++_requests;
    // The permission is updated before the callback, so a callback that reads it sees the new
    // answer.
    _permission = _answer;
    if (result) result(_permission);
}

}  // namespace ly
