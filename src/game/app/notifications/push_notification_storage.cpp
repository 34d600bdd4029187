/*
 * Keeps the ids of planned notifications and the player's switches in the preference store. The
 * planned list is read once at construction, then served from memory and written back whole after
 * each change, while the switches are read from the store at each call. The list holds one entry
 * to a type, which the lookups rely on.
 */
#include "game/app/notifications/push_notification_storage.h"

#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/device/preference_store.h"

#include <algorithm>

namespace brackwold {

PushNotificationStorage::PushNotificationStorage() {
    const std::string stored = _store.GetString(ScheduledKey);
    if (stored.empty())
        return;
    try {
        // A failed parse throws before the assignment, so the list stays empty and planning goes
        // on from there.
        _scheduled = ParseRecord<std::vector<ScheduledPushNotificationData>>(stored);
    } catch (const std::exception& error) {
        // The ids are lost, and with them the way to withdraw what they planned: nothing worse.
        LogError("The planned notifications' ids could not be read: {}", error.what());
    }
}

// The pointer leads into the list and is good only until the next registration or clearing.
const ScheduledPushNotificationData* PushNotificationStorage::Find(PushNotificationType type) const {
    const auto found = std::ranges::find(_scheduled, type, &ScheduledPushNotificationData::NotificationType);
    return found == _scheduled.end() ? nullptr : &*found;
}

void PushNotificationStorage::RegisterNotification(const PushNotification& notification,
                                                   const std::string& notificationId) {
    // Removing the type's old entry first keeps it to one; otherwise Find would go on returning
    // the older id.
    std::erase_if(_scheduled, [&](const auto& entry) { return entry.NotificationType == notification.Type; });
    _scheduled.push_back({notificationId, notification.Type, notification.FireTime});
    Write();
}

void PushNotificationStorage::ClearNotification(PushNotificationType type) {
    // The store is written only when an entry was really removed.
    if (std::erase_if(_scheduled, [type](const auto& entry) { return entry.NotificationType == type; }) > 0)
        Write();
}

std::string PushNotificationStorage::GetCachedNotificationId(PushNotificationType type) const {
    const ScheduledPushNotificationData* entry = Find(type);
    // An empty id means that nothing is planned, and the service's Cancel stops on it.
    return entry ? entry->NotificationId : std::string{};
}

std::optional<DateTimeOffset> PushNotificationStorage::GetCachedNotificationFireTime(PushNotificationType type) const {
    const ScheduledPushNotificationData* entry = Find(type);
    return entry ? std::optional(entry->FireTime) : std::nullopt;
}

bool PushNotificationStorage::NotificationsEnabled() const {
    // The default of 1 makes notifications enabled until the player turns them off.
    return _store.GetInt(EnabledKey, 1) == 1;
}

void PushNotificationStorage::SetNotificationsEnabled(bool enabled) {
    _store.SetInt(EnabledKey, enabled ? 1 : 0);
}

bool PushNotificationStorage::GetNotificationsEnabled(PushNotificationType type) const {
    // The key ends in the type's number, such as 700, so renumbering a type would cut it off from
    // its saved switch.
    return _store.GetInt(EnabledByIdKey + std::to_string(static_cast<int>(type)), 1) == 1;
}

void PushNotificationStorage::SetNotificationsEnabled(PushNotificationType type, bool enabled) {
    _store.SetInt(EnabledByIdKey + std::to_string(static_cast<int>(type)), enabled ? 1 : 0);
}

void PushNotificationStorage::Write() {
    _store.SetString(ScheduledKey, Serialize(_scheduled));
    _store.Save();
}

} // namespace brackwold
