/*
 * Checks the reminder schedule, the text lookup and the permission flow against fakes, with time
 * under the tests' control. A schedule test seeds sessions with AddSession, creates the component
 * with Start, moves the clock with SetNow and reads the outcome from Combined or the fake
 * platform. Start has to come before any use of the schedule pointer. Sessions are seeded before
 * it where the two default ones are not wanted, because Awake adds those only to an empty list.
 */
#include "rewards/reminders/notification_daily_schedule.h"

#include <gtest/gtest.h>

#include "foundation/popup/popup_manager.h"
#include "foundation/saved/fake_data_storage.h"
#include "platform/headless/fake_local_notifications.h"
#include "platform/headless/headless_host.h"
#include "rewards/reminders/notification_controller.h"

namespace ly {
namespace {

DateTime At(int day, int hour, int minute) {
    return DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::Local);
}

// The schedule on a headless scene over an in-memory store and the fake notification facility, with
// the device clock at a chosen local time.
class NotificationDailyScheduleTest : public ::testing::Test {
protected:
    NotificationDailyScheduleTest() {
        // With a zero offset local time equals UTC, which lets SetNow relabel a local time as UTC
        // without converting it.
        DeviceClock::SetLocalOffset(TimeSpan::Zero());
        SetNow(At(14, 8, 50));
        manager.platform = &platform;
        // The first reminder of a day gets this id and the second gets 11; the tests look them up
        // by these numbers.
        setting.pushId = 10;
        setting.pushSettings = {{SystemLanguage::English, {{"Your pets miss you", "Come and feed them"}}}};
    }
    // The clock is shared by the whole process, so it goes back to the system's for whatever test
    // runs next.
    ~NotificationDailyScheduleTest() override { DeviceClock::UseSystemClock(); }

    static void SetNow(DateTime local) {
        DeviceClock::SetUtcNow(DateTime::SpecifyKind(local, DateTimeKind::Utc));
    }

    // The fields are filled in before the object joins the scene, because Awake already reads
    // dataStore and instanceObject.
    NotificationDailySchedule& Start() {
        auto object = GameObject::Create("Schedule");
        schedule = object->AddComponent<NotificationDailySchedule>();
        schedule->dataStore.objTarget = &store;
        schedule->notificationManager = &manager;
        schedule->notificationSetting = &setting;
        schedule->instanceObject = &instance;
        host.ActiveScene().AddRoot(std::move(object));
        host.Step();
        return *schedule;
    }
    // Writes straight into the stored list and so bypasses AddData with its ten-second rule; it
    // works before the component exists.
    void AddSession(DateTime time, double minutes) {
        store.GetData("Sessions", SessionList::New())
            .Add(std::make_shared<SessionData>(time, TimeSpan::FromMinutes(minutes)));
    }
    // One string per merged session, time of day and then minutes with any fraction cut off, such
    // as "08:50:00 10".
    std::vector<std::string> Combined() {
        std::vector<std::string> result;
        for (const SessionData& s : schedule->GetCombinedSessions())
            result.push_back(s.time.TimeOfDay().ToString() + " " +
                             std::to_string(int(s.length.TotalMinutes())));
        return result;
    }

    FakeDataStorage store;
    FakeLocalNotifications platform;
    NotificationManager manager;
    CustomNotificationSetting setting;
    NotificationDailyScheduleInstance instance;
    SavedDataBoolObject flagCanRequest;
    PopupEvent popupEvent;
    // Declared after the fakes and assets, so it is destroyed before them, while what the
    // components point to still exists.
    HeadlessHost host;
    NotificationDailySchedule* schedule = nullptr;
};

// The run starts at 08:50 and pauses at 09:00, so its 10 minutes outrank the two default sessions
// of 3. The spacing is no obstacle, as 12:30 lies 220 minutes after 08:50; 20:30 drops out because
// noticePerDay is 2.
TEST_F(NotificationDailyScheduleTest, AFreshInstallRemindsAtItsOwnTimeTomorrowAndAtLunchToday) {
    Start();
    SetNow(At(14, 9, 0));
    host.Pause();
    host.Step();

    EXPECT_EQ(Combined(), (std::vector<std::string>{"08:50:00 10", "12:30:00 3", "20:30:00 3"}));
    auto top = schedule->GetTopTimeOfDay();
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].timeOfDay, TimeSpan::FromMinutes(8 * 60 + 50));
    EXPECT_EQ(top[1].timeOfDay, TimeSpan::FromMinutes(12 * 60 + 30)) << "ties keep time-of-day order";

    auto scheduled = platform.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, 10);
    EXPECT_EQ(scheduled[0].fireTime, At(15, 8, 50)) << "less than an hour ahead today: tomorrow";
    EXPECT_EQ(scheduled[1].id, 11) << "each reminder of the day under its own id";
    EXPECT_EQ(scheduled[1].fireTime, At(14, 12, 30));
    for (const auto& notice : scheduled) {
        EXPECT_EQ(notice.repeatInterval, TimeSpan::FromHours(24));
        EXPECT_EQ(notice.smallIcon, "icon_0");
        EXPECT_EQ(notice.largeIcon, "icon_0");
        EXPECT_EQ(notice.title, "Your pets miss you");
    }
}

TEST_F(NotificationDailyScheduleTest, SessionsWithinAnHourMergeAtTheLongerOnesTime) {
    struct Case {
        double firstMinutes, secondMinutes;
        std::string expected;
    };
    // The starts are 40 minutes apart, inside the merge window, and the lengths add up in each
    // case. The third case is the tie, which goes to the later start.
    for (Case c : {Case{30, 10, "20:00:00 40"}, Case{10, 30, "20:40:00 40"}, Case{10, 10, "20:40:00 20"}}) {
        store.DeleteAllData();
        AddSession(At(10, 20, 0), c.firstMinutes);
        AddSession(At(11, 20, 40), c.secondMinutes);
        // One component serves all three rounds, since GetCombinedSessions reads the store afresh
        // on each call. It starts with sessions already present, so no default ones join them.
        if (!schedule) Start();
        EXPECT_EQ(Combined(), std::vector<std::string>{c.expected})
            << c.firstMinutes << "/" << c.secondMinutes;
    }
}

// As minutes of the day the two times are 1430 and 10, a distance of 1420, so they stay apart and
// sort with 00:10 first, though only 20 minutes separate them around midnight.
TEST_F(NotificationDailyScheduleTest, TimesOfDayDoNotWrapPastMidnight) {
    AddSession(At(10, 23, 50), 5);
    AddSession(At(11, 0, 10), 5);
    Start();
    EXPECT_EQ(Combined(), (std::vector<std::string>{"00:10:00 5", "23:50:00 5"}));
}

// 21:00 and 22:00 are exactly 60 minutes apart, so they do not merge, yet they are nearer than the
// 120 a second reminder needs. 23:00 meets that limit exactly. ScheduleNotice is called directly,
// without a pause, so the present run is not recorded and cannot claim a place.
TEST_F(NotificationDailyScheduleTest, RemindersStayTwoHoursApart) {
    AddSession(At(10, 21, 0), 50);
    AddSession(At(10, 22, 0), 40);
    Start();
    SetNow(At(14, 10, 0));
    schedule->ScheduleNotice();
    ASSERT_EQ(platform.Scheduled().size(), 1u) << "22:00 is too close to 21:00";
    EXPECT_EQ(platform.Scheduled()[0].fireTime, At(14, 21, 0));

    AddSession(At(10, 23, 0), 30);
    schedule->ScheduleNotice();
    // The second call schedules id 10 again; a count of two shows that the earlier notice was
    // replaced, not doubled.
    ASSERT_EQ(platform.Scheduled().size(), 2u);
    EXPECT_EQ(platform.Find(11)->fireTime, At(14, 23, 0));
}

// At 20:10 the time 20:30 is still ahead, but by 20 minutes only, so the reminder moves a full
// day.
TEST_F(NotificationDailyScheduleTest, ATimeLessThanAnHourAheadIsScheduledForTomorrow) {
    AddSession(At(10, 20, 30), 30);
    Start();
    SetNow(At(14, 20, 10));
    schedule->ScheduleNotice();
    ASSERT_NE(platform.Find(10), nullptr);
    EXPECT_EQ(platform.Find(10)->fireTime, At(15, 20, 30));
}

// Both pauses carry the same start, 08:50, so the second replaces the first one's entry. That
// leaves the two default sessions at indexes 0 and 1 and this run at 2, with 40 minutes counted up
// to 09:30.
TEST_F(NotificationDailyScheduleTest, PausesOfOneRunUpdateTheSameSession) {
    Start();
    SetNow(At(14, 9, 0));
    host.Pause();
    host.Step();
    host.Resume();
    SetNow(At(14, 9, 30));
    host.Pause();
    host.Step();
    SessionList sessions = schedule->Sessions();
    ASSERT_EQ(sessions.Count(), 3u);
    EXPECT_EQ(sessions[2]->time, At(14, 8, 50));
    EXPECT_EQ(sessions[2]->length, TimeSpan::FromMinutes(40));
}

// The seeded session keeps Awake from adding the default ones, so those seen after the reset come
// from the reset itself. The pause that follows then has no record of this run to write.
TEST_F(NotificationDailyScheduleTest, ResetForgetsTheHabitsAndThisRun) {
    AddSession(At(10, 7, 0), 90);
    Start();
    LogCapture log;
    instance.ResetNotice();
    EXPECT_TRUE(log.ContainsText("Notification Data Cleared!"));
    EXPECT_EQ(Combined(), (std::vector<std::string>{"12:30:00 3", "20:30:00 3"}));
    host.Pause();
    host.Step();
    EXPECT_EQ(schedule->Sessions().Count(), 2u) << "this run is no longer recorded";
}

// Needs neither a scene nor a component: the lookup works on the setting alone. Japanese has no
// entry and falls back to English because that one stands first.
TEST_F(NotificationDailyScheduleTest, ALanguageWithoutTextsUsesTheFirstEntry) {
    setting.pushSettings.push_back({SystemLanguage::French, {{"Tes animaux", "Viens les nourrir"}}});
    EXPECT_EQ(setting.GetPushSetting(SystemLanguage::French)->settings[0].title, "Tes animaux");
    EXPECT_EQ(setting.GetPushSetting(SystemLanguage::Japanese)->settings[0].title, "Your pets miss you");
}

// The permission flow: granted at start clears what the last run left; otherwise the question waits
// for the yard's flag, then the explaining popup, then the request.
TEST_F(NotificationDailyScheduleTest, PermissionIsAskedOnceTheYardAllowsItAndAfterThePopup) {
    SavedDataBoolObject& canRequest = flagCanRequest;
    canRequest.sourceData.objTarget = &store;
    canRequest.dataKey = "CanRequestNotification";
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<PopupManager>()->popupEvent = &popupEvent;
    auto* popup = canvas->CreateChild("PopupRequestNotification")->AddComponent<PopupRequestNotification>();
    host.ActiveScene().AddRoot(std::move(canvas));

    // Any status but Authorized sends Awake into the waiting routine, which this test follows.
    platform.SetPermission(PermissionStatus::NotDetermined);
    auto object = GameObject::Create("Controller");
    auto* controller = object->AddComponent<NotificationController>();
    controller->notificationManager = &manager;
    controller->flagCanRequestPermission = &canRequest;
    controller->popupEvent = &popupEvent;
    host.ActiveScene().AddRoot(std::move(object));
    host.StepSeconds(10);
    EXPECT_FALSE(popup->Showing());
    canRequest.SetValue(true);
    // The flag is polled every half second and a 3-second wait follows, so the popup is due 3 to
    // 3.5 seconds after SetValue. Two seconds is too early, four is enough.
    host.StepSeconds(2);
    EXPECT_FALSE(popup->Showing()) << "three seconds after the flag";
    host.StepSeconds(2);
    ASSERT_TRUE(popup->Showing());
    EXPECT_EQ(platform.RequestCount(), 0);
    // Closing runs the action stored by Open, and that action makes the request; until then the
    // count is zero.
    popup->Close();
    EXPECT_EQ(platform.RequestCount(), 1);
    EXPECT_EQ(platform.Channels().size(), 1u);
    // Request cancels only on an Authorized answer, so this count also shows that the answer came
    // back through the callback.
    EXPECT_EQ(platform.CancelAllCount(), 1);
}

// The flag and the popup event stay null because the granted branch returns before the routine
// that uses them. The channel count shows that a granted permission still goes through
// RequestPermissions.
TEST_F(NotificationDailyScheduleTest, AGrantedPermissionClearsLeftOverRemindersAtStart) {
    platform.Schedule({.id = 10});
    auto object = GameObject::Create("Controller");
    object->AddComponent<NotificationController>()->notificationManager = &manager;
    host.ActiveScene().AddRoot(std::move(object));
    host.Step();
    EXPECT_TRUE(platform.Scheduled().empty());
    EXPECT_EQ(platform.Channels().size(), 1u);
}

}  // namespace
}  // namespace ly
