/*
 * Turns each of two buttons into a local notification through one helper, which fills in the
 * shared type and delay. The buttons differ in their texts and in whether a link goes along.
 */
#include "game/devtools/containers/push_notification_cheat_container.h"

#include "base/time/i_clock.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/notifications/push_notification.h"

namespace brackwold {

PushNotificationCheatContainer::PushNotificationCheatContainer() {
    // Passing nullopt leaves IntentData empty, so this one carries no link.
    DeclareAction("ScheduleTestNotificationIn5Seconds",
                  [this] { ScheduleTest("Test Title", "Test Content", std::nullopt); });
    DeclareAction("ScheduleTestDeepLinkNotificationIn5Seconds", [this] {
        ScheduleTest("Login Streak DeepLink", "This notification Should open the Login Streak screen",
                     "brk://brackwold?loginStreak");
    });
}

void PushNotificationCheatContainer::ScheduleTest(std::string title, std::string text,
                                                  std::optional<std::string> link) {
    // The fire time is worked out on each press from the local clock: pressed at 12:00:58, it is
    // due at 12:01:03. The designated initialisers must keep the order in which the fields are
    // declared.
    _notifications.Schedule({.Type = PushNotificationType::Test,
                             .Title = std::move(title),
                             .Text = std::move(text),
                             .FireTime = _clock.LocalNow().AddSeconds(5),
                             .IntentData = std::move(link)});
}

} // namespace brackwold
