#pragma once

#include "base/lifetime/cancellation.h"
#include "base/reactive/observable.h"
#include "base/tasks/task.h"
#include "engine/device/local_notifications.h"
#include "game/app/notifications/push_notification.h"

#include <vector>

namespace brackwold {

/// The platform's side of local notifications: a thin layer over what the device offers.
class IPushNotificationConnection {
public:
    virtual ~IPushNotificationConnection() = default;

    /// Returns the platform's id of the planned notification.
    virtual std::string Schedule(const PushNotification& notification) = 0;
    virtual void Cancel(const std::string& notificationId) = 0;
    virtual void CancelAllDisplayed() = 0;
    /// Those that arrive while the app runs.
    virtual Observable<PushNotificationIntent> NotificationReceived() const = 0;
    virtual bool HasPermission() const = 0;
    virtual NotificationPermission PermissionStatus() const = 0;
    /// The one that opened the app, or an empty one.
    virtual PushNotificationIntent GetLastNotificationIntent() = 0;
    /// The device's question. Once the player has said never, it asks no more.
    virtual Task<> RequestPermission(CancellationToken token) = 0;
    /// The app's page of the device's settings, where a player who said no may still allow notifications. Ends when
    /// the player is back in the game.
    virtual Task<> OpenAppSettings(CancellationToken token) = 0;
};

/// The player's switches and the platform's ids of what is planned, at most one a type, in the preference store.
class IPushNotificationStorage {
public:
    virtual ~IPushNotificationStorage() = default;

    virtual void RegisterNotification(const PushNotification& notification, const std::string& notificationId) = 0;
    virtual void ClearNotification(PushNotificationType type) = 0;
    /// Empty when none is stored.
    virtual std::string GetCachedNotificationId(PushNotificationType type) const = 0;
    virtual std::optional<DateTimeOffset> GetCachedNotificationFireTime(PushNotificationType type) const = 0;
    /// In the order in which they were registered.
    virtual std::vector<ScheduledPushNotificationData> ScheduledNotifications() const = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    /// The type's own switch.
    virtual bool GetNotificationsEnabled(PushNotificationType type) const = 0;
    virtual void SetNotificationsEnabled(PushNotificationType type, bool enabled) = 0;
};

/// Every local notification of the game passes through here: the permission and the player's switches apply, a new
/// one of a type replaces the last, and one that arrives or opens the app opens its link.
class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;

    virtual Observable<PushNotificationIntent> NotificationReceived() const = 0;
    virtual bool Initialized() const = 0;
    virtual bool NotificationsEnabled() const = 0;
    /// Off withdraws everything planned; on plans nothing by itself.
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    virtual void Schedule(const PushNotification& notification) = 0;
    virtual void Cancel(PushNotificationType type) = 0;
    /// The switch of the type's group: the daily and weekly quests share one, and so on.
    virtual bool GetNotificationsEnabled(PushNotificationType type) const = 0;
    virtual void SetNotificationsEnabled(PushNotificationType type, bool enabled) = 0;
};

/// Plans the reminders whenever the app goes to the background or quits.
class IPushNotificationScheduler {
public:
    virtual ~IPushNotificationScheduler() = default;

    virtual void ScheduleNotification(PushNotificationType type, double secondsFromNow) = 0;
    virtual void ScheduleNotification(PushNotificationType type, std::string title, std::string text,
                                      double secondsFromNow) = 0;
    virtual void Cancel(PushNotificationType type) = 0;
    /// Once a pass, after the inactivity reminders: the timed events plan theirs then.
    virtual Observable<Unit> OnScheduleTriggered() const = 0;
};

/// Makes a notification of a type from its configured wordings.
class IPushNotificationFactory {
public:
    virtual ~IPushNotificationFactory() = default;

    /// Throws "No content found for PushNotificationType: TYPE" for a type without an entry.
    virtual PushNotification Create(PushNotificationType type, DateTimeOffset fireTime) = 0;
    virtual PushNotification Create(PushNotificationType type, std::string title, std::string text,
                                    DateTimeOffset fireTime) = 0;
};

/// The switch that governs a type: the head of its group.
PushNotificationType SwitchOf(PushNotificationType type);

} // namespace brackwold
