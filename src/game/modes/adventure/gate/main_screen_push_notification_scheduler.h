#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

namespace brackwold {

class IAdventureGateUnlockModel;
class IAdventureModel;
class IDispatcher;
class IDisposer;
class IPushNotificationScheduler;

/// The main screen's share of the reminders planned as the player leaves: that the gate being opened is open, and
/// that its next ad may be watched. Nothing is planned past the adventure's end, nor an ad after the gate opens.
class MainScreenPushNotificationScheduler final : public IInitializable {
public:
    void Initialize() override;

    /// One pass, as on leaving the game.
    void ScheduleNotifications();

private:
    IDispatcher& _dispatcher = Inject();
    IPushNotificationScheduler& _scheduler = Inject();
    IAdventureModel& _adventure = Inject();
    IAdventureGateUnlockModel& _gate = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
