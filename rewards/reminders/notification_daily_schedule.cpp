/*
 * Turns recorded play sessions into reminder times. Awake opens a record for this run and seeds an
 * empty store; each pause writes the run's length so far through AddData, and ScheduleNotice then
 * reads the stored list back, so recording has to come first. The list passes through
 * GetCombinedSessions and GetTopTimeOfDay before the spacing filter picks the final times. Merging
 * works on copies, so the stored list keeps its separate sessions.
 */
#include "rewards/reminders/notification_daily_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ly {
namespace {

std::string Minutes(TimeSpan span) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", span.TotalMinutes());
    return text;
}

// Times of day compared on the 24-hour clock, without wrapping past midnight.
double MinutesApart(TimeSpan a, TimeSpan b) { return std::fabs((a - b).TotalMinutes()); }

}  // namespace

void NotificationDailyScheduleInstance::Setup(NotificationDailySchedule* instance) { _instance = instance; }

void NotificationDailyScheduleInstance::ResetNotice() {
    if (NotificationDailySchedule* schedule = Instance()) schedule->ClearAndStopNoticeData();
}

void NotificationDailySchedule::Awake() {
    if (instanceObject) instanceObject->Setup(this);
    _currentData = std::make_shared<SessionData>(DateTime::Now(), TimeSpan::Zero());
    if (SessionList sessions = Sessions(); sessions && sessions.Empty()) AddDefaultSessionData();
}

void NotificationDailySchedule::OnApplicationPause(bool paused) {
    if (!paused) return;
    AddSessionData();
    ScheduleNotice();
}

// Without a store the result is a null list, which is not the same as an empty one: callers test
// for null before they read or add.
SessionList NotificationDailySchedule::Sessions() {
    IDataStorage* store = dataStore.Value();
    return store ? store->GetCheckedData("Sessions", SessionList::New()) : SessionList();
}

void NotificationDailySchedule::AddDefaultSessionData() {
    DateTime today = DateTime::Today();
    AddData(SessionData(today.AddMinutes(12 * 60 + 30), TimeSpan::FromMinutes(3)));
    AddData(SessionData(today.AddMinutes(20 * 60 + 30), TimeSpan::FromMinutes(3)));
}

void NotificationDailySchedule::AddSessionData() {
    if (!_currentData) return;
    // The length is measured from the start of the run each time, not added up, so time spent in
    // the background counts too. A run begun at 08:50 and paused at 09:00 and 09:30 records 10
    // minutes, then 40.
    _currentData->length = DateTime::Now() - _currentData->time;
    AddData(*_currentData);
}

void NotificationDailySchedule::AddData(const SessionData& data) {
    SessionList sessions = Sessions();
    if (!sessions) return;
    // The list gets its own object, so later changes to _currentData reach it only through another
    // AddData.
    auto copy = data.Clone();
    for (std::size_t i = 0; i < sessions.Count(); ++i) {
        auto entry = sessions[i];
        // Full dates are compared here, not times of day: starts less than 10 seconds apart are
        // one session, which is how repeated pauses of a run find their earlier entry.
        if (!entry || std::fabs((entry->time - copy->time).TotalSeconds()) >= kSameSessionSeconds) continue;
        // Keeping the longer length means a clock moved back between two pauses cannot shorten the
        // entry.
        copy->length = std::max(copy->length, entry->length);
        sessions.Set(i, copy);
        Log::Info("NT Replace Data: " + copy->time.ToRoundTripString() + "=>" + copy->length.ToString(),
                  this);
        return;
    }
    sessions.Add(copy);
    Log::Info("NT Add Data: " + copy->time.ToRoundTripString() + "=>" + copy->length.ToString(), this);
}

std::vector<SessionData> NotificationDailySchedule::GetCombinedSessions() {
    std::vector<SessionData> combined;
    if (SessionList sessions = Sessions())
        for (const auto& session : sessions)
            if (session) combined.push_back(*session);
    std::stable_sort(combined.begin(), combined.end(), [](const SessionData& a, const SessionData& b) {
        return a.time.TimeOfDay() < b.time.TimeOfDay();
    });
    for (std::size_t i = 0; i + 1 < combined.size();) {
        SessionData& a = combined[i];
        const SessionData& b = combined[i + 1];
        // Entries exactly 60 minutes apart stay separate. Merges can chain: 20:00 for 10 minutes
        // and 20:40 for 30 become 20:40 for 40, which then absorbs 21:30 for 5, although 20:00 and
        // 21:30 are 90 minutes apart. Equal lengths take the later time.
        if (MinutesApart(a.time.TimeOfDay(), b.time.TimeOfDay()) >= kMergeWindowMinutes) {
            ++i;
            continue;
        }
        // Sorted by time of day, so the merged one (at either time) keeps the order.
        a = SessionData(a.length > b.length ? a.time : b.time, a.length + b.length);
        combined.erase(combined.begin() + std::ptrdiff_t(i) + 1);
        i = 0;
    }
    return combined;
}

std::vector<TimeOfDayLength> NotificationDailySchedule::GetTopTimeOfDay() {
    std::vector<TimeOfDayLength> top;
    for (const SessionData& session : GetCombinedSessions())
        top.push_back({session.time.TimeOfDay(), session.length});
    // The input arrives in time-of-day order and the sort is stable, so of two equally long
    // entries the earlier one ranks first.
    std::stable_sort(top.begin(), top.end(),
                     [](const TimeOfDayLength& a, const TimeOfDayLength& b) { return a.length > b.length; });
    return top;
}

void NotificationDailySchedule::ScheduleNotice() {
    SessionList sessions = Sessions();
    if (!sessions || sessions.Empty()) return;
    for (const auto& session : sessions)
        if (session)
            Log::Info("Session: " + session->time.ToRoundTripString() + "=>" + Minutes(session->length),
                      this);
    std::vector<TimeOfDayLength> top = GetTopTimeOfDay();
    for (const auto& entry : top)
        Log::Info("Top: " + entry.timeOfDay.ToString() + "=>" + entry.length.ToString(), this);

    std::vector<TimeSpan> chosen;
    for (const auto& entry : top) {
        // Longer entries choose first and block their neighbours. With a gap of 120, the ranking
        // 21:00, 22:00, 23:00 gives 21:00 and 23:00: 22:00 is too close, while exactly 120 minutes
        // is enough.
        if (int(chosen.size()) >= noticePerDay) break;
        bool tooClose = std::any_of(chosen.begin(), chosen.end(), [&](TimeSpan taken) {
            return MinutesApart(taken, entry.timeOfDay) < differentMin;
        });
        if (!tooClose) chosen.push_back(entry.timeOfDay);
    }
    if (!notificationManager || !notificationSetting) {
        Log::Warning("No notification manager or reminder setting: reminders are not scheduled", this);
        return;
    }
    DateTime now = DateTime::Now();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        DateTime fire = DateTime::Today() + chosen[i];
        // A time already past or less than an hour ahead moves to tomorrow. At 09:00, 08:50 moves
        // and 12:30 stays today.
        if (fire < now.AddHours(1)) fire = fire.AddHours(24);
        Log::Info("Start Schedule: " + fire.ToRoundTripString(), this);
        // Each reminder of the day under its own id, so that all of them stay scheduled.
        notificationManager->ScheduleNotification(*notificationSetting, fire, TimeSpan::FromHours(24),
                                                  "icon_0", "icon_0", notificationSetting->PushId() + int(i));
    }
}

void NotificationDailySchedule::ClearAndStopNoticeData() {
    // Dropping the record makes AddSessionData return early, so later pauses of this run cannot
    // bring the cleared habit back. They still schedule, from the default sessions added below.
    _currentData.reset();
    if (SessionList sessions = Sessions()) sessions.Clear();
    AddDefaultSessionData();
    Log::Info("Notification Data Cleared!", this);
}

}  // namespace ly
