/*
 * Carries planned notifications from the game to the device, and the links of arrived ones back
 * into the game. Schedule checks the permission, the switches and the time, withdraws the type's
 * earlier notification, hands the new one to the connection and stores the id that comes back,
 * which Cancel needs later. Arrived notifications go through TryOpenIntentData, which takes out
 * the link and activates it. The permission is read from the device at each check, so an answer on
 * the permission card counts at once.
 */
#include "game/app/notifications/push_notification_service.h"

#include "base/json/json.h"
#include "base/time/i_clock.h"
#include "engine/device/local_notifications.h"
#include "game/app/links/i_deep_link_service.h"
#include "game/app/logging/i_logger.h"
#include "game/app/notifications/permission_card.h"
#include "game/app/notifications/push_notification_config.h"
#include "game/app/time/i_dispatcher.h"
#include "game/app/time/i_time_provider.h"

namespace brackwold {

namespace {

/// The data of a configured notification is `{"url":"LINK"}`; a plain link, as a test notification has, is its own.
std::string LinkOf(const std::string& intentData) {
    // Only the first character decides: text that does not begin with a brace is returned whole
    // and never parsed.
    if (!intentData.starts_with('{'))
        return intentData;
    try {
        const Json data = ParseJson(intentData);
        const auto url = data.find("url");
        // A missing url, or one that is not a string, gives an empty link just as broken JSON
        // does, and the caller then opens nothing. So {"url":"abc"} gives abc, while {"url":5}
        // gives an empty string.
        return url != data.end() && url->is_string() ? url->get<std::string>() : std::string{};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::string PushNotificationIntent::ToString() const {
    if (IsEmpty)
        return "Empty Notification Intent";
    return "Notification Id : " + Id + "\n" + "\n .Channel: " + Channel + "\n .Title: " + Title + "\n .Body: " + Text +
           "\n .IntentData: " + IntentData;
}

// Maps a type to the one whose switch governs it, so that related notifications are turned on and
// off together: 875 gives 800, 2003 gives 2000 and 5001 gives 5000. A type outside these groups,
// such as 3001, is its own switch.
PushNotificationType SwitchOf(PushNotificationType type) {
    using enum PushNotificationType;
    const int number = static_cast<int>(type);
    if (number == 700 || number == 750)
        return DailyQuestsNotCompleted;
    if (number == 800 || number == 850 || number == 875)
        return GuildMissionStarted;
    if (number == 900 || number == 950 || number == 975)
        return DungeonEventStarted;
    if (number >= 2000 && number <= 2004)
        return AdventureGateUnlocked;
    if (number == 5000 || number == 5001)
        return BossEventStarted;
    return type;
}

// Returns the device's id, the only handle by which the notification can be withdrawn later.
// Missing link data becomes an empty string, which TryOpenIntentData reads as no link.
std::string LocalPushNotificationConnection::Schedule(const PushNotification& notification) {
    return _device.Schedule({.Channel = _config._channelId,
                             .Title = notification.Title,
                             .Text = notification.Text,
                             .FireTime = notification.FireTime,
                             .IntentData = notification.IntentData.value_or("")});
}

void LocalPushNotificationConnection::Cancel(const std::string& notificationId) {
    _device.Cancel(notificationId);
}

void LocalPushNotificationConnection::CancelAllDisplayed() {
    _device.CancelAllDisplayed();
}

// Create marks each result as not empty, which sets it apart from the intent that Empty() returns.
Observable<PushNotificationIntent> LocalPushNotificationConnection::NotificationReceived() const {
    return _device.OnReceived().Map([](const LocalNotification& shown) {
        return PushNotificationIntent::Create(shown.Id, shown.Channel, shown.Title, shown.Text, shown.IntentData);
    });
}

bool LocalPushNotificationConnection::HasPermission() const {
    return _device.HasPermission();
}

NotificationPermission LocalPushNotificationConnection::PermissionStatus() const {
    return _device.Permission();
}

Task<> LocalPushNotificationConnection::RequestPermission(CancellationToken token) {
    const NotificationPermission before = _device.Permission();
    // A phone asks only while the player has neither allowed nor forbidden it for good.
    if (before == NotificationPermission::Allowed || before == NotificationPermission::DeniedForever)
        co_return;
    // Marks the question as open while the card is shown, so that PermissionStatus reports it as
    // pending meanwhile.
    _device.SetPermission(NotificationPermission::Pending);
    // Set up before the wait, so that it also runs when the wait ends by an exception or the card
    // closes without an answer; the earlier status then returns. After an answer the status is no
    // longer Pending and the guard leaves it alone.
    const Finally unanswered([this, before] {
        if (_device.Permission() == NotificationPermission::Pending)
            _device.SetPermission(before);
    });
    if (const std::optional<NotificationPermission> answer = co_await _card.Ask(PermissionCardKind::Question, token))
        _device.SetPermission(*answer);
}

// Unlike RequestPermission it has no early return, so this is the way back from DeniedForever.
// Closing the page without an answer leaves the permission as it was.
Task<> LocalPushNotificationConnection::OpenAppSettings(CancellationToken token) {
    if (const std::optional<NotificationPermission> answer = co_await _card.Ask(PermissionCardKind::Settings, token))
        _device.SetPermission(*answer);
}

void LocalPushNotificationConnection::Tick() {
    _device.Deliver();
}

void PushNotificationService::Initialize() {
    // The flag is ignored: displayed notifications are cleared both on entering and on leaving the
    // pause.
    _dispatcher.OnApplicationPause()
        .Subscribe([this](bool) {
            if (Initialized())
                _connection.CancelAllDisplayed();
        })
        .AddTo(_disposer);
    _dispatcher.OnApplicationPauseExit().Subscribe([this] { OnAppFocused(); }).AddTo(_disposer);
    _connection.NotificationReceived()
        .Subscribe([this](const PushNotificationIntent& intent) { TryOpenIntentData(intent); })
        .AddTo(_disposer);
    // The start of the app is handled like a return to the foreground. It comes after the
    // subscriptions, so that they are in place before a link is opened.
    OnAppFocused();
}

Observable<PushNotificationIntent> PushNotificationService::NotificationReceived() const {
    return _connection.NotificationReceived();
}

// Initialized means that the device's permission is granted now; it can change either way while
// the game runs.
bool PushNotificationService::Initialized() const {
    return _connection.HasPermission();
}

bool PushNotificationService::NotificationsEnabled() const {
    return _storage.NotificationsEnabled();
}

// Switching on plans nothing by itself; notifications come back with the scheduler's next pass.
void PushNotificationService::SetNotificationsEnabled(bool enabled) {
    _storage.SetNotificationsEnabled(enabled);
    if (!enabled)
        for (const ScheduledPushNotificationData& planned : _storage.ScheduledNotifications())
            Cancel(planned.NotificationType);
}

void PushNotificationService::Schedule(const PushNotification& notification) {
    // A group shares one switch: the weekly quests' reminder follows the daily one's.
    if (!Initialized() || !NotificationsEnabled() || !GetNotificationsEnabled(notification.Type)) {
        _logger.Log("Dropped Push Notification [{}] at [{}] due to user permissions", notification.Type,
                    notification.FireTime.ToString());
        return;
    }
    // Both sides are local times, as the fire time is planned in the device's local time.
    if (notification.FireTime < _clock.ToLocal(_timeProvider.UtcNow())) {
        _logger.Log("Cannot schedule Push Notification [{}] at [{}] - date in the past", notification.Type,
                    notification.FireTime.ToString());
        return;
    }
    // Keeps one planned notification to a type. It must come before the new id is registered,
    // because registering replaces the stored id and the old notification could no longer be
    // withdrawn.
    Cancel(notification.Type);
    try {
        const std::string id = _connection.Schedule(notification);
        _storage.RegisterNotification(notification, id);
        _logger.Log("Scheduling PNType [{}] at [{}]", notification.Type, notification.FireTime.ToString());
    } catch (const std::exception& error) {
        // A failure is logged and goes no further, so the rest of a scheduler's pass still runs.
        // The type then has nothing planned, as its earlier notification is already withdrawn.
        _logger.Error("Scheduling {} failed: {}", notification.Type, error.what());
    }
}

// Does nothing for a type without a stored id, so callers need not ask first whether something is
// planned.
void PushNotificationService::Cancel(PushNotificationType type) {
    const std::string id = _storage.GetCachedNotificationId(type);
    if (id.empty())
        return;
    _connection.Cancel(id);
    _storage.ClearNotification(type);
}

bool PushNotificationService::GetNotificationsEnabled(PushNotificationType type) const {
    return _storage.GetNotificationsEnabled(SwitchOf(type));
}

void PushNotificationService::SetNotificationsEnabled(PushNotificationType type, bool enabled) {
    _storage.SetNotificationsEnabled(type, enabled);
    if (!enabled)
        Cancel(type);
}

void PushNotificationService::OnAppFocused() {
    if (!Initialized())
        return;
    _connection.CancelAllDisplayed();
    const PushNotificationIntent intent = _connection.GetLastNotificationIntent();
    // Logged before the test for emptiness, so an ordinary start writes the text of the empty
    // intent.
    _logger.Log("App opened from notification: {}", intent.ToString());
    if (!intent.IsEmpty)
        TryOpenIntentData(intent);
}

void PushNotificationService::TryOpenIntentData(const PushNotificationIntent& intent) {
    _logger.Log("Notification received: {}", intent.ToString());
    if (intent.IntentData.empty())
        return;
    _logger.Log("Notification intentData: {}", intent.IntentData);
    const std::string link = LinkOf(intent.IntentData);
    if (!link.empty())
        _deepLinks.ActivateDeepLink(link);
}

} // namespace brackwold
