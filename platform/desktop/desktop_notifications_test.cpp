/*
 * Exercises the scheduler through its public methods, with a real file in a temporary folder and a
 * callback that records titles instead of showing them. Most cases pass the current time to
 * DeliverDue by hand and run no watcher, which makes them independent of the clock. Persistence is
 * checked by building a second object on the same file. The last case runs the watcher thread
 * against real time.
 */
#include "platform/desktop/desktop_notifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace ly {
namespace {

// One fixed day, so cases differ only by hour and minute and add days where they need them.
DateTime At(int hour, int minute) { return DateTime(2026, 3, 14, hour, minute, 0, DateTimeKind::Local); }

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Clears what an earlier run with the same process id may have left; folder is already set,
    // since member initialisers run before this body.
    DesktopNotificationsTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~DesktopNotificationsTest() override { std::filesystem::remove_all(folder); }

    // The zero interval keeps the watcher from starting, so shown is touched by the test's own
    // thread alone and needs no lock.
    DesktopNotifications::Options Options() {
        return {.file = (folder / "notifications.json").string(),
                .checkEvery = std::chrono::milliseconds(0),
                .show = [this](const ScheduledNotification& n) { shown.push_back(n.title); }};
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("linkyard-notices-" + std::to_string(::getpid()));
    std::vector<std::string> shown;
};

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheGameAndDueNoticesShowOnce) {
    {
        DesktopNotifications notices(Options());
        notices.RegisterChannel({.id = "linkyard", .name = "Reminders"});
        notices.Schedule(
            {.id = 1, .title = "Daily", .fireTime = At(12, 30), .repeatInterval = TimeSpan::FromHours(24)});
        notices.Schedule({.id = 100, .title = "Egg", .fireTime = At(9, 30)});
        notices.Schedule({.id = 100, .title = "Egg ready", .fireTime = At(9, 40)});  // replaces id 100
        notices.Schedule({.id = 7, .title = "Gone", .fireTime = At(9, 10)});
        notices.Cancel(7);
    }
    DesktopNotifications notices(Options());
    ASSERT_EQ(notices.Scheduled().size(), 2u);

    // At 9:39 nothing is due: had the first id 100 notice at 9:30 survived its replacement, this
    // would be 1.
    EXPECT_EQ(notices.DeliverDue(At(9, 39)), 0);
    EXPECT_EQ(notices.DeliverDue(At(13, 0)), 2);
    // Daily comes first although its 12:30 is later than 9:40, because delivery follows the order
    // of scheduling.
    EXPECT_EQ(shown, (std::vector<std::string>{"Daily", "Egg ready"}));
    auto left = notices.Scheduled();
    ASSERT_EQ(left.size(), 1u) << "the one-off notice is done";
    EXPECT_EQ(left[0].fireTime, At(12, 30).AddDays(1)) << "the daily one moves on by a day";
    EXPECT_EQ(notices.DeliverDue(At(13, 0)), 0) << "nothing shows twice";

    // Read while the other object still lives, which shows that DeliverDue itself saved the new
    // time.
    DesktopNotifications reread(Options());
    ASSERT_EQ(reread.Scheduled().size(), 1u);
    EXPECT_EQ(reread.Scheduled()[0].fireTime, At(12, 30).AddDays(1));
}

TEST_F(DesktopNotificationsTest, ADaysOfMissedRepeatsShowsOnceAndResumesAfterNow) {
    DesktopNotifications notices(Options());
    notices.Schedule(
        {.id = 1, .title = "Daily", .fireTime = At(8, 0), .repeatInterval = TimeSpan::FromHours(24)});
    // The time steps from day 0 to days 1, 2 and 3, still not after now, and stops at day 4, yet
    // only one notice is shown.
    EXPECT_EQ(notices.DeliverDue(At(8, 0).AddDays(3)), 1);
    EXPECT_EQ(notices.Scheduled()[0].fireTime, At(8, 0).AddDays(4));
}

TEST_F(DesktopNotificationsTest, ThePermissionAnswerIsKeptAndAnUnreadableFileStartsEmpty) {
    {
        DesktopNotifications notices(Options());
        EXPECT_EQ(notices.Permission(), PermissionStatus::NotDetermined);
        PermissionStatus answer = PermissionStatus::Denied;
        notices.RequestPermission([&](PermissionStatus status) { answer = status; });
        EXPECT_EQ(answer, PermissionStatus::Authorized);
    }
    EXPECT_EQ(DesktopNotifications(Options()).Permission(), PermissionStatus::Authorized);

    // The closing brace is missing, so parsing itself throws and Load starts empty.
    std::ofstream(folder / "notifications.json") << "{\"scheduled\": [{\"id\": \"x\"}]";
    DesktopNotifications damaged(Options());
    EXPECT_TRUE(damaged.Scheduled().empty());
    // Scheduling overwrites the damaged file, so the next object reads one notice.
    damaged.Schedule({.id = 2, .title = "Again", .fireTime = At(10, 0)});
    EXPECT_EQ(DesktopNotifications(Options()).Scheduled().size(), 1u);
}

TEST_F(DesktopNotificationsTest, TheWatcherShowsANoticeThatFallsDueWhileTheGameRuns) {
    auto options = Options();
    options.checkEvery = std::chrono::milliseconds(10);
    std::mutex mutex;
    std::condition_variable seen;
    bool shownOnce = false;
    // Runs on the watcher's thread, hence the mutex and the condition variable around the flag.
    options.show = [&](const ScheduledNotification&) {
        std::lock_guard lock(mutex);
        shownOnce = true;
        seen.notify_all();
    };
    // Kept from an earlier run, falling due while this one runs with nothing new scheduled.
    DesktopNotifications({.file = options.file, .checkEvery = std::chrono::milliseconds(0)})
        .Schedule({.id = 3, .title = "Now", .fireTime = DateTime::Now().AddSeconds(2)});
    // Declared after the mutex, the condition variable and the flag, so it is destroyed first and
    // joins the watcher while they still exist.
    DesktopNotifications notices(options);
    EXPECT_EQ(notices.DeliverDue(DateTime::Now()), 0) << "not due at start";
    notices.StartWatching();
    // Declared after notices so that it unlocks before that destructor joins a watcher which may
    // be waiting for this mutex in the callback.
    std::unique_lock lock(mutex);
    EXPECT_TRUE(seen.wait_for(lock, std::chrono::seconds(10), [&] { return shownOnce; }));
}

}  // namespace
}  // namespace ly
