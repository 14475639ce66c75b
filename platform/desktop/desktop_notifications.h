#pragma once
// Local notifications on the desktop. The schedule (channels, the permission answer and every
// pending notice) is kept in a JSON file in the data folder, replaced atomically on each change, so
// it outlives the game as a phone's scheduler would. While the game runs, a watcher (from the first
// notice scheduled) checks once a second for notices that have fallen due (also while the game is in the
// background) and shows them: as a desktop notification through libnotify when a session bus is there, else
// as a line on the standard error. A repeating notice moves on by its interval; a one-off one is dropped.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/local_notifications.h"

namespace ly {

class DesktopNotifications : public ILocalNotifications {
public:
    struct Options {
        std::string file;  // the schedule file, e.g. <data folder>/notifications.json
        // How often the watcher looks; zero runs no watcher (tests call DeliverDue themselves).
        std::chrono::milliseconds checkEvery{1000};
        // Empty: libnotify when a session bus is there, else the standard error.
        std::function<void(const ScheduledNotification&)> show;
    };

    explicit DesktopNotifications(Options options);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const ScheduledNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;
    PermissionStatus Permission() const override;
    // The player's answer to the game's own question stands in for the system prompt.
    void RequestPermission(std::function<void(PermissionStatus)> result) override;

    // Shows every notice due at `now` and moves the schedule on; returns how many were shown.
    int DeliverDue(DateTime now);
    // Starts the watcher (once, and only with a check interval), for the notices kept from an
    // earlier run that fall due while this one runs. Call once the device clock is set up; the
    // first notice scheduled starts it too.
    void StartWatching();

private:
    void Load();
    void SaveLocked() const;
    void Watch();
    void StartWatchingLocked();

    Options _options;
    mutable std::mutex _mutex;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    PermissionStatus _permission = PermissionStatus::NotDetermined;
    std::condition_variable _wake;
    bool _stop = false;
    std::thread _watcher;
};

// Shows one notice through libnotify; false when there is no session bus or the daemon refused.
bool ShowThroughLibnotify(const ScheduledNotification& notice);

}  // namespace ly
