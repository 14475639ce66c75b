/*
 * Passes the game's notification calls to a platform facility that may be absent. Each public call
 * of NotificationManager gets the facility through Platform() and has its own answer for null: a
 * denied status or no action. RequestPermissions also registers the channel that scheduled notices
 * name, so it has to run before ScheduleNotification, even where permission is already granted.
 */
#include "rewards/reminders/notification_manager.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace ly {

PushSetting PushSettingForLanguage::GetRandomSetting() const {
    if (settings.empty()) return {};
    // The draw is used directly as an index, so the upper bound has to be exclusive: three texts
    // need 0, 1 or 2.
    return settings[std::size_t(Random::Range(0, int(settings.size())))];
}

const PushSettingForLanguage* CustomNotificationSetting::GetPushSetting(SystemLanguage language) const {
    for (const auto& entry : pushSettings)
        if (entry.language == language) return &entry;
    // The pointer leads into pushSettings and is valid only while that vector is not changed.
    return pushSettings.empty() ? nullptr : &pushSettings.front();
}

ILocalNotifications* NotificationManager::Platform() {
    // A host without notifications is a plain configuration (tools, scripted runs): said once.
    if (!platform && !_saidNoFacility) {
        _saidNoFacility = true;
        Log::Info("No local notification facility: notices are not scheduled", this);
    }
    return platform;
}

PermissionStatus NotificationManager::GetPermissionStatus() {
    ILocalNotifications* facility = Platform();
    return facility ? facility->Permission() : PermissionStatus::Denied;
}

void NotificationManager::RequestPermissions(std::function<void(PermissionStatus)> resultRequest) {
    ILocalNotifications* facility = Platform();
    if (!facility) {
        // The callback runs even without a facility, so a caller waiting for the answer is not
        // left hanging.
        if (resultRequest) resultRequest(PermissionStatus::Denied);
        return;
    }
    if (!_channelCreated) {
        facility->RegisterChannel({androidChanelSetting.chanelId, androidChanelSetting.chanelName,
                                   androidChanelSetting.importance, androidChanelSetting.description});
        _channelCreated = true;
    }
    // The callback is captured by value because the answer may arrive after this method has
    // returned.
    facility->RequestPermission([resultRequest](PermissionStatus status) {
        if (resultRequest) resultRequest(status);
    });
}

void NotificationManager::ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                                               std::optional<TimeSpan> repeatInterval,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               std::optional<int> pushId) {
    ILocalNotifications* facility = Platform();
    if (!facility) return;
    const PushSettingForLanguage* texts = setting.GetPushSetting(DeviceSystemLanguage());
    // The text is drawn once, here, so a repeating notice keeps the same words until it is
    // scheduled again. With no texts at all the notice still goes out, with an empty title and
    // text.
    PushSetting chosen = texts ? texts->GetRandomSetting() : PushSetting{};
    ScheduledNotification notice;
    // Any id passed in counts, 0 included; the setting's own is used only when none is given.
    notice.id = pushId.value_or(setting.PushId());
    notice.title = chosen.title;
    notice.text = chosen.text;
    notice.fireTime = time;
    notice.repeatInterval = repeatInterval;
    notice.smallIcon = smallIcon;
    notice.largeIcon = largeIcon;
    notice.channelId = androidChanelSetting.chanelId;
    notice.autoCancel = true;
    facility->Schedule(notice);
}

void NotificationManager::CancelNotification(int pushId) {
    if (ILocalNotifications* facility = Platform()) facility->Cancel(pushId);
}

void NotificationManager::CancelAllNotification() {
    if (ILocalNotifications* facility = Platform()) facility->CancelAll();
}

}  // namespace ly
