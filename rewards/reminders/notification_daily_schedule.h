#pragma once
// Daily reminders timed to the player's habits. Every run is recorded as a session; at each pause the
// sessions are merged by time of day, the longest times are picked (at most noticePerDay of them,
// differentMin minutes apart) and a reminder repeating every 24 hours is scheduled at each.

#include <utility>
#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/interface_object.h"
#include "rewards/reminders/notification_manager.h"
#include "rewards/reminders/session_data.h"

namespace ly {

class NotificationDailySchedule;

class NotificationDailyScheduleInstance : public Asset {
public:
    NotificationDailySchedule* Instance() const { return _instance.Get(); }
    void Setup(NotificationDailySchedule* instance);
    // Forgets the recorded habits of this player (and this run).
    void ResetNotice();

private:
    Handle<NotificationDailySchedule> _instance;
};

struct TimeOfDayLength {
    TimeSpan timeOfDay;
    TimeSpan length;
};

class NotificationDailySchedule : public Component {
public:
    static constexpr double kMergeWindowMinutes = 60;
    static constexpr double kSameSessionSeconds = 10;

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    INotificationManager* notificationManager = nullptr;
    const CustomNotificationSetting* notificationSetting = nullptr;
    NotificationDailyScheduleInstance* instanceObject = nullptr;
    int noticePerDay = 2;
    int differentMin = 120;

    SessionList Sessions();
    void AddDefaultSessionData();
    void AddSessionData();
    void AddData(const SessionData& data);
    void ScheduleNotice();
    std::vector<TimeOfDayLength> GetTopTimeOfDay();
    std::vector<SessionData> GetCombinedSessions();
    void ClearAndStopNoticeData();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    std::shared_ptr<SessionData> _currentData;
};

}  // namespace ly
