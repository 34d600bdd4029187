#include "engine/device/local_notifications.h"

#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"
#include "engine/device/preference_store.h"

#include <algorithm>

namespace brackwold {

LocalNotifications::LocalNotifications() {
    const std::string stored = _store.GetString(PlannedKey);
    if (stored.empty())
        return;
    try {
        _planned = ParseRecord<std::vector<LocalNotification>>(stored);
    } catch (const std::exception& error) {
        LogError("The planned notifications could not be read, and are dropped: {}", error.what());
        _store.DeleteKey(PlannedKey);
    }
    // Those that fell due while the game was closed have been shown by now.
    const DateTimeOffset now = _clock.UtcNow();
    std::erase_if(_planned, [now](const LocalNotification& planned) { return planned.FireTime <= now; });
    Store();
}

NotificationPermission LocalNotifications::Permission() const {
    const int stored = _store.GetInt(PermissionKey, static_cast<int>(NotificationPermission::Allowed));
    return IsDefined(static_cast<NotificationPermission>(stored)) ? static_cast<NotificationPermission>(stored)
                                                                  : NotificationPermission::NotRequested;
}

void LocalNotifications::SetPermission(NotificationPermission permission) {
    _store.SetInt(PermissionKey, static_cast<int>(permission));
}

std::string LocalNotifications::Schedule(LocalNotification notification) {
    const int id = _store.GetInt(LastIdKey) + 1;
    _store.SetInt(LastIdKey, id);
    notification.Id = std::to_string(id);
    const auto later = std::ranges::upper_bound(_planned, notification.FireTime, {}, &LocalNotification::FireTime);
    _planned.insert(later, notification);
    Store();
    return notification.Id;
}

void LocalNotifications::Cancel(const std::string& id) {
    if (std::erase_if(_planned, [&id](const LocalNotification& planned) { return planned.Id == id; }) > 0)
        Store();
}

void LocalNotifications::Deliver() {
    const DateTimeOffset now = _clock.UtcNow();
    if (_planned.empty() || _planned.front().FireTime > now)
        return;
    std::vector<LocalNotification> due;
    while (!_planned.empty() && _planned.front().FireTime <= now) {
        due.push_back(std::move(_planned.front()));
        _planned.erase(_planned.begin());
    }
    Store();
    for (const LocalNotification& notification : due)
        _received.OnNext(notification);
}

void LocalNotifications::Store() {
    _store.SetString(PlannedKey, Serialize(_planned));
    _store.Save();
}

} // namespace brackwold
