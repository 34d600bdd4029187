/*
 * Declares the two halves of notification handling: a connection that talks to the device and a
 * service that applies the game's rules on top of it. The service holds the connection and the
 * storage by their interfaces and keeps no planned list of its own. Permission questions go to the
 * connection, while switches and stored ids go to the storage.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/tasks/task_owner.h"
#include "game/app/notifications/i_push_notification_service.h"

namespace brackwold {

class IDeepLinkService;
class IDispatcher;
class ILogger;
class ITimeProvider;
class IClock;
class LocalNotifications;
class PermissionCardPresenter;
struct PushNotificationConfig;

/// The connection over this device's local notifications. Their planned list and the player's permission live in the
/// preference store; the device's question and its settings page are the permission card. One that falls due while the
/// game runs arrives as received.
class LocalPushNotificationConnection final : public IPushNotificationConnection, public ITickable, public TaskOwner {
public:
    std::string Schedule(const PushNotification& notification) override;
    void Cancel(const std::string& notificationId) override;
    void CancelAllDisplayed() override;
    Observable<PushNotificationIntent> NotificationReceived() const override;
    bool HasPermission() const override;
    // Always empty here, so with this connection a link reaches the service through
    // NotificationReceived alone.
    PushNotificationIntent GetLastNotificationIntent() override { return PushNotificationIntent::Empty(); }
    NotificationPermission PermissionStatus() const override;
    // The task lasts as long as the card is open; when the permission is already settled it ends
    // at once without showing the card.
    Task<> RequestPermission(CancellationToken token) override;
    Task<> OpenAppSettings(CancellationToken token) override;
    void Tick() override;

private:
    LocalNotifications& _device = Inject();
    PermissionCardPresenter& _card = Inject();
    const PushNotificationConfig& _config = Inject();
    const IClock& _clock = Inject();
};

// Decides whether a notification may be planned and what an arrived one opens. A notification
// needs the device's permission, the main switch and the switch of its type's group, all three.
class PushNotificationService final : public IPushNotificationService, public IInitializable {
public:
    void Initialize() override;

    Observable<PushNotificationIntent> NotificationReceived() const override;
    bool Initialized() const override;
    bool NotificationsEnabled() const override;
    void SetNotificationsEnabled(bool enabled) override;
    // Replaces what is planned for the same type. A refusal or a failure shows only in the log,
    // since nothing is returned or thrown for it.
    void Schedule(const PushNotification& notification) override;
    void Cancel(PushNotificationType type) override;
    bool GetNotificationsEnabled(PushNotificationType type) const override;
    void SetNotificationsEnabled(PushNotificationType type, bool enabled) override;

private:
    void OnAppFocused();
    void TryOpenIntentData(const PushNotificationIntent& intent);

    IPushNotificationConnection& _connection = Inject();
    IPushNotificationStorage& _storage = Inject();
    IDeepLinkService& _deepLinks = Inject();
    ITimeProvider& _timeProvider = Inject();
    const IClock& _clock = Inject();
    IDispatcher& _dispatcher = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
