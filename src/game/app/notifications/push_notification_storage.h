/*
 * Declares storage that keeps scheduled notifications in a list in memory, next to a reference to
 * the injected preference store. Asking for the whole list is answered from memory without
 * touching the store, while the switches and single entries are looked up by notification type.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/app/notifications/i_push_notification_service.h"

namespace brackwold {

class PreferenceStore;

/// Keeps the switches and the planned ids in the preference store, read once and written through.
class PushNotificationStorage final : public IPushNotificationStorage {
public:
    // The keys name values already saved on devices, so changing one leaves the old value behind,
    // unread.
    static constexpr const char* EnabledKey = "PushNotifications.Enabled";
    static constexpr const char* EnabledByIdKey = "PushNotifications.EnabledById.";
    /// Spelled so since the first release.
    static constexpr const char* ScheduledKey = "PushNotifications.ScheduledNotifcations";

    PushNotificationStorage();

    void RegisterNotification(const PushNotification& notification, const std::string& notificationId) override;
    void ClearNotification(PushNotificationType type) override;
    std::string GetCachedNotificationId(PushNotificationType type) const override;
    std::optional<DateTimeOffset> GetCachedNotificationFireTime(PushNotificationType type) const override;
    // Returns a copy, so a caller can clear or register notifications while walking through the
    // result.
    std::vector<ScheduledPushNotificationData> ScheduledNotifications() const override { return _scheduled; }
    bool NotificationsEnabled() const override;
    void SetNotificationsEnabled(bool enabled) override;
    bool GetNotificationsEnabled(PushNotificationType type) const override;
    void SetNotificationsEnabled(PushNotificationType type, bool enabled) override;

private:
    const ScheduledPushNotificationData* Find(PushNotificationType type) const;
    void Write();

    // Declared before the list and bound by its initializer, so the constructor body can already
    // use it.
    PreferenceStore& _store = Inject();
    std::vector<ScheduledPushNotificationData> _scheduled;
};

} // namespace brackwold
