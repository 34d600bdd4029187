#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <string>
#include <vector>

namespace brackwold {

class IClock;
class PreferenceStore;

/// What the player has answered the device's question about notifications. Stored by value.
NAMED_ENUM(NotificationPermission, NotRequested = 0, Allowed = 1, Denied = 2, DeniedForever = 3, Pending = 4);

/// One notification that the device shows at its time. `IntentData` comes back to the game when the player opens it.
struct LocalNotification {
    std::string Id;
    std::string Channel;
    std::string Title;
    std::string Text;
    DateTimeOffset FireTime;
    std::string IntentData;
    RECORD(LocalNotification, Id, Channel, Title, Text, FireTime, IntentData);
};

/// This build's local notifications. The planned ones are kept in the preference store, so that they outlive the
/// process as a phone's do. The player's answer to the permission question is kept there too; this build starts
/// with it granted, and its permission card (in the game) lets a player give any other answer. A desktop shows nothing
/// while the game is away: a notification that falls due while the game runs arrives at once as received, and one that
/// fell due while it was closed is gone, as a shown one would be. Ids are decimal numbers that are not used twice.
class LocalNotifications {
public:
    static constexpr const char* PlannedKey = "LocalNotifications.Planned";
    static constexpr const char* LastIdKey = "LocalNotifications.LastId";
    static constexpr const char* PermissionKey = "LocalNotifications.Permission";

    LocalNotifications();

    NotificationPermission Permission() const;
    void SetPermission(NotificationPermission permission);
    bool HasPermission() const { return Permission() == NotificationPermission::Allowed; }
    /// Returns its id.
    std::string Schedule(LocalNotification notification);
    /// Nothing happens for an id that is not planned.
    void Cancel(const std::string& id);
    /// Those on screen go; this build shows none.
    void CancelAllDisplayed() {}
    /// In the order of their times, the earlier planned first on a tie.
    const std::vector<LocalNotification>& Planned() const { return _planned; }
    /// Hands those that are due to OnReceived, and forgets them. Call it once a frame.
    void Deliver();
    Observable<LocalNotification> OnReceived() const { return _received; }

private:
    void Store();

    PreferenceStore& _store = Inject();
    const IClock& _clock = Inject();
    std::vector<LocalNotification> _planned;
    Subject<LocalNotification> _received;
};

} // namespace brackwold
