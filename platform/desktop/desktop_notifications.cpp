/*
 * Keeps pending notices in memory, mirrors them to a JSON file and hands the due ones to a display
 * callback. The constructor loads the file before the watcher thread can exist; from then on
 * _mutex guards the lists, the permission and _stop. Each change edits memory and saves within one
 * locked step, and the methods ending in Locked expect the caller to hold that mutex. The watcher
 * sleeps on _wake and calls DeliverDue, which picks and saves under the lock but shows outside it.
 * The destructor stops and joins the watcher before the members it uses go away.
 */
#include "platform/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/file_system.h"
#include "platform/json.h"

namespace ly {
namespace {

// 1 << 20 is 1,048,576 bytes, the limit Load hands to ReadWholeFile.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// These words go into the file and must match the ones PermissionNamed looks for, or a saved
// answer reads back as NotDetermined.
const char* PermissionName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Authorized: return "Authorized";
        case PermissionStatus::Denied: return "Denied";
        default: return "NotDetermined";
    }
}

// An absent or unknown word counts as not yet asked, so it never turns into a grant.
PermissionStatus PermissionNamed(const std::string& name) {
    if (name == "Authorized") return PermissionStatus::Authorized;
    if (name == "Denied") return PermissionStatus::Denied;
    return PermissionStatus::NotDetermined;
}

Json ToJson(const ScheduledNotification& n) {
    Json j = {{"id", n.id},
              {"title", n.title},
              {"text", n.text},
              {"fireTime", n.fireTime.ToRoundTripString()},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon},
              {"channelId", n.channelId},
              {"autoCancel", n.autoCancel}};
    // The key is written only for repeating notices; its absence is how FromJson recognises a
    // one-off.
    if (n.repeatInterval) j["repeatSeconds"] = n.repeatInterval->TotalSeconds();
    return j;
}

// The id and the fire time are required: at() throws without them, and Load then drops the whole
// schedule. The other fields fall back to defaults.
ScheduledNotification FromJson(const Json& j) {
    ScheduledNotification n;
    n.id = j.at("id").get<int>();
    n.title = j.value("title", std::string());
    n.text = j.value("text", std::string());
    n.fireTime = DateTime::ParseRoundTrip(j.at("fireTime").get<std::string>());
    if (j.contains("repeatSeconds")) {
        double seconds = j.at("repeatSeconds").get<double>();
        // A repeat of no length would show the notice again and again.
        if (seconds >= 1) n.repeatInterval = TimeSpan::FromSeconds(seconds);
    }
    n.smallIcon = j.value("smallIcon", std::string("icon_0"));
    n.largeIcon = j.value("largeIcon", std::string("icon_0"));
    n.channelId = j.value("channelId", std::string());
    n.autoCancel = j.value("autoCancel", true);
    return n;
}

void PrintNotice(const ScheduledNotification& notice) {
    std::fprintf(stderr, "[notification] %s: %s\n", notice.title.c_str(), notice.text.c_str());
}

}  // namespace

// Returning false makes the default callback print the notice instead, so nothing here is reported
// as an error.
bool ShowThroughLibnotify(const ScheduledNotification& notice) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    // The library is initialised once per process, on the first notice that finds a bus; later
    // calls skip notify_init.
    if (!notify_is_initted() && !notify_init("Linkyard")) return false;
    NotifyNotification* shown =
        notify_notification_new(notice.title.c_str(), notice.text.c_str(), "dialog-information");
    GError* error = nullptr;
    bool ok = notify_notification_show(shown, &error);
    if (error) g_error_free(error);
    // Gives up our reference to the notice object whether or not it could be shown.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

DesktopNotifications::DesktopNotifications(Options options) : _options(std::move(options)) {
    if (!_options.show)
        _options.show = [](const ScheduledNotification& notice) {
            if (!ShowThroughLibnotify(notice)) PrintNotice(notice);
        };
    Load();
}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so that the watcher cannot test _stop, miss the change and then
        // sleep through the wake-up below.
        _stop = true;
    }
    _wake.notify_all();
    // The watcher may never have started, and joining a thread that is not joinable throws.
    if (_watcher.joinable()) _watcher.join();
}

// Takes no lock, as it runs only from the constructor. A missing file is a normal first run and
// leaves the lists empty.
void DesktopNotifications::Load() {
    if (_options.file.empty() || !std::filesystem::exists(_options.file)) return;
    try {
        Json document = Json::parse(ReadWholeFile(_options.file, kMaxFileBytes));
        _permission = PermissionNamed(document.value("permission", std::string()));
        for (const Json& c : document.value("channels", Json::array()))
            _channels.push_back({c.value("id", std::string()), c.value("name", std::string()),
                                 c.value("importance", 3), c.value("description", std::string())});
        for (const Json& n : document.value("scheduled", Json::array())) _scheduled.push_back(FromJson(n));
    } catch (const std::exception& error) {
        // An unreadable schedule is started afresh: the game schedules its notices again at the next pause.
        std::fprintf(stderr, "linkyard: the notification schedule %s cannot be read (%s); starting empty\n",
                     _options.file.c_str(), error.what());
        // Entries read before the failure are dropped too, so a half-read schedule is never used.
        _channels.clear();
        _scheduled.clear();
    }
}

// Writes the whole state each time. A failed write is only logged: the lists in memory stay valid,
// and the next change tries again.
void DesktopNotifications::SaveLocked() const {
    if (_options.file.empty()) return;
    Json document = {{"permission", PermissionName(_permission)},
                     {"channels", Json::array()},
                     {"scheduled", Json::array()}};
    for (const auto& c : _channels)
        document["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
    for (const auto& n : _scheduled) document["scheduled"].push_back(ToJson(n));
    try {
        ReplaceFile(_options.file, document.dump(2) + "\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "linkyard: cannot write the notification schedule: %s\n", error.what());
    }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(_mutex);
    // Removing the old entry first keeps one channel per id; the new one goes to the end.
    std::erase_if(_channels, [&](const auto& c) { return c.id == channel.id; });
    _channels.push_back(channel);
    SaveLocked();
}

void DesktopNotifications::Schedule(const ScheduledNotification& notification) {
    std::lock_guard lock(_mutex);
    // Scheduling an id again replaces its notice, so a game can move a notice without cancelling
    // it first.
    std::erase_if(_scheduled, [&](const auto& n) { return n.id == notification.id; });
    _scheduled.push_back(notification);
    SaveLocked();
    StartWatchingLocked();
}

void DesktopNotifications::StartWatching() {
    std::lock_guard lock(_mutex);
    StartWatchingLocked();
}

void DesktopNotifications::StartWatchingLocked() {
    // A joinable _watcher means it has already started, which makes repeated calls harmless. The
    // new thread first waits for the mutex the caller still holds.
    if (_options.checkEvery.count() > 0 && !_watcher.joinable() && !_stop)
        _watcher = std::thread([this] { Watch(); });
}

void DesktopNotifications::Cancel(int id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_scheduled, [id](const auto& n) { return n.id == id; });
    SaveLocked();
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(_mutex);
    _scheduled.clear();
    SaveLocked();
}

std::vector<ScheduledNotification> DesktopNotifications::Scheduled() const {
    std::lock_guard lock(_mutex);
    return _scheduled;
}

PermissionStatus DesktopNotifications::Permission() const {
    std::lock_guard lock(_mutex);
    return _permission;
}

void DesktopNotifications::RequestPermission(std::function<void(PermissionStatus)> result) {
    {
        std::lock_guard lock(_mutex);
        _permission = PermissionStatus::Authorized;
        SaveLocked();
    }
    // Called after the lock is released, so the callback may call back into this object without
    // deadlocking on the mutex.
    if (result) result(PermissionStatus::Authorized);
}

// Works in two phases: under the lock it copies the due notices and advances or erases their
// entries, then it shows the copies. The list is walked in its stored order, not by time.
int DesktopNotifications::DeliverDue(DateTime now) {
    std::vector<ScheduledNotification> due;
    {
        std::lock_guard lock(_mutex);
        for (auto it = _scheduled.begin(); it != _scheduled.end();) {
            if (it->fireTime > now) {
                ++it;
                continue;
            }
            // Copied before the time moves on, so the callback sees the fire time that fell due.
            due.push_back(*it);
            if (it->repeatInterval) {
                // Missed repeats are not shown one by one: the next one is the first after now.
                while (it->fireTime <= now) it->fireTime += *it->repeatInterval;
                ++it;
            } else {
                it = _scheduled.erase(it);
            }
        }
        // Saved before showing, so a notice is not repeated in the next run if the game ends while
        // it is on screen.
        if (!due.empty()) SaveLocked();
    }
    for (const auto& notice : due) _options.show(notice);
    return int(due.size());
}

void DesktopNotifications::Watch() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        // The first check comes one interval after the start. The predicate ends the wait early on
        // shutdown and ignores spurious wake-ups.
        _wake.wait_for(lock, _options.checkEvery, [this] { return _stop; });
        if (_stop) break;
        // DeliverDue locks the same non-recursive mutex, so it must be free here.
        lock.unlock();
        DeliverDue(DateTime::Now());
        lock.lock();
    }
}

}  // namespace ly
