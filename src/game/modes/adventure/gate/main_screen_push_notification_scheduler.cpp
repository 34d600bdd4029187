/*
 * Replans two gate reminders whenever the application pauses or quits. Each pass cancels both
 * first and then plans anew from the current countdowns, so repeating a pass leaves no stale
 * reminder.
 */
#include "game/modes/adventure/gate/main_screen_push_notification_scheduler.h"

#include "base/reactive/combine.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/time/i_dispatcher.h"
#include "game/modes/adventure/gate/i_adventure_gate_model.h"
#include "game/modes/events/i_event_state.h"

namespace brackwold {

void MainScreenPushNotificationScheduler::Initialize() {
    Merge(_dispatcher.OnApplicationPauseEnter(), _dispatcher.OnApplicationQuit())
        .Subscribe([this] { ScheduleNotifications(); })
        .AddTo(_disposer);
}

void MainScreenPushNotificationScheduler::ScheduleNotifications() {
    // Cancelling comes before the early return; otherwise a reminder from an earlier pass would
    // outlive a gate that is no longer unlocking.
    _scheduler.Cancel(PushNotificationType::AdventureGateUnlocked);
    _scheduler.Cancel(PushNotificationType::AdventureGateSpeedupAvailable);
    if (_adventure.State().Value() != AdventureStateType::Active ||
        _gate.UnlockState().Value() != AdventureGateUnlockState::Unlocking)
        return;
    const double adventure = _adventure.EventState().SecondsLeft().Value();
    const double gate = _gate.SecondsLeftGate().Value();
    const double ad = _gate.SecondsLeftAdCooldown().Value();
    if (adventure > gate)
        _scheduler.ScheduleNotification(PushNotificationType::AdventureGateUnlocked, gate);
    // With 7200 s of adventure, 3600 of gate and 600 of cooldown, both are planned; with 3000 of
    // adventure, only this one.
    if (adventure > ad && ad > 0 && gate > ad)
        _scheduler.ScheduleNotification(PushNotificationType::AdventureGateSpeedupAvailable, ad);
}

} // namespace brackwold
