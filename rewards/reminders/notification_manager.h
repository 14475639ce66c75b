#pragma once
// The game's side of local notifications: the texts of one notice kind per language, and a thin
// manager over the platform's facility with one channel and explicit ids.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/local_notifications.h"
#include "shell/text/system_language.h"

namespace ly {

struct PushSetting {
    std::string title;
    std::string text;
};

struct PushSettingForLanguage {
    SystemLanguage language = SystemLanguage::English;
    std::vector<PushSetting> settings;
    // One of the texts, drawn uniformly with the shared random source.
    PushSetting GetRandomSetting() const;
};

class ICustomNotificationSetting {
public:
    virtual ~ICustomNotificationSetting() = default;
    virtual int PushId() const = 0;
    virtual const PushSettingForLanguage* GetPushSetting(SystemLanguage language) const = 0;
};

class CustomNotificationSetting : public Asset, public ICustomNotificationSetting {
public:
    int pushId = 0;
    std::vector<PushSettingForLanguage> pushSettings;

    int PushId() const override { return pushId; }
    // The entry of the language, else the first entry; nullptr for an empty table.
    const PushSettingForLanguage* GetPushSetting(SystemLanguage language) const override;
};

struct AndroidChanelSetting {
    std::string chanelId = "linkyard";
    std::string chanelName = "Reminders";
    int importance = 3;
    std::string description;
};

class INotificationManager {
public:
    virtual ~INotificationManager() = default;
    virtual PermissionStatus GetPermissionStatus() = 0;
    virtual void RequestPermissions(std::function<void(PermissionStatus)> resultRequest) = 0;
    // `pushId` overrides the setting's id (the second and later daily reminders use their own).
    virtual void ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                                      std::optional<TimeSpan> repeatInterval,
                                      const std::string& smallIcon = "icon_0",
                                      const std::string& largeIcon = "icon_0",
                                      std::optional<int> pushId = {}) = 0;
    virtual void CancelNotification(int pushId) = 0;
    virtual void CancelAllNotification() = 0;
};

// Forwards to the platform's facility; without one every call is a logged no-op and the permission
// reads as denied.
class NotificationManager : public Asset, public INotificationManager {
public:
    AndroidChanelSetting androidChanelSetting;
    // The host's facility.
    ILocalNotifications* platform = nullptr;

    PermissionStatus GetPermissionStatus() override;
    void RequestPermissions(std::function<void(PermissionStatus)> resultRequest) override;
    void ScheduleNotification(const ICustomNotificationSetting& setting, DateTime time,
                              std::optional<TimeSpan> repeatInterval, const std::string& smallIcon = "icon_0",
                              const std::string& largeIcon = "icon_0",
                              std::optional<int> pushId = {}) override;
    void CancelNotification(int pushId) override;
    void CancelAllNotification() override;

private:
    ILocalNotifications* Platform();
    bool _channelCreated = false;
    bool _saidNoFacility = false;
};

}  // namespace ly
