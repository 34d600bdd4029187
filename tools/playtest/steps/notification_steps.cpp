/*
 * Prints and checks the local notifications that the game has planned, and sets or checks the
 * player's switches and the device's permission. The checks look once at the state as it stands
 * and step no frames, so a script has to give the game time to plan before it asks. The two text
 * checks share IsPlanned and differ only in which answer fails.
 */
#include "base/time/i_clock.h"
#include "engine/device/local_notifications.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "playtest/core/enum_words.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

// The time is turned into local time by the game's own clock, so it follows that clock and not the
// machine's.
std::string Describe(const IClock& clock, const LocalNotification& planned) {
    return fmt::format("{} | {} | {} | {}", clock.ToLocal(planned.FireTime).ToString(), planned.Title, planned.Text,
                       planned.IntentData);
}

void PrintNotifications(Harness& game, CommandLine&) {
    const auto& planned = game.Resolve<LocalNotifications>().Planned();
    fmt::print("{} planned\n", planned.size());
    for (const LocalNotification& notification : planned)
        fmt::print("  {}\n", Describe(game.Resolve<IClock>(), notification));
}

// Title and text are searched one after the other, so a phrase that starts in the title and ends
// in the text is not found. Case counts, and the intent data is not searched although
// `notifications` prints it.
bool IsPlanned(Harness& game, const std::string& text) {
    for (const LocalNotification& notification : game.Resolve<LocalNotifications>().Planned())
        if (notification.Title.find(text) != std::string::npos || notification.Text.find(text) != std::string::npos)
            return true;
    return false;
}

void ExpectNotified(Harness& game, CommandLine& words) {
    const std::string text = words.TakeRest("TEXT");
    if (!IsPlanned(game, text))
        throw PlaytestFailure(fmt::format("No planned notification says '{}'", text));
}

void ExpectNotNotified(Harness& game, CommandLine& words) {
    const std::string text = words.TakeRest("TEXT");
    if (IsPlanned(game, text))
        throw PlaytestFailure(fmt::format("A planned notification says '{}'", text));
}

void SwitchNotifications(Harness& game, CommandLine& words) {
    const auto type = TakeName<PushNotificationType>(words, "TYPE");
    const std::string state = words.Take("on|off");
    // Without this check a slip such as `On` would count as off, since only the exact word `on`
    // compares equal below.
    if (state != "on" && state != "off")
        throw UsageError("A switch is on or off");
    game.Resolve<IPushNotificationService>().SetNotificationsEnabled(type, state == "on");
}

/// The player's answer to the device, as if given long ago.
void SetPermission(Harness& game, CommandLine& words) {
    game.Resolve<LocalNotifications>().SetPermission(TakeName<NotificationPermission>(words, "STATUS"));
}

void ExpectPermission(Harness& game, CommandLine& words) {
    const auto expected = TakeName<NotificationPermission>(words, "STATUS");
    // Asks the device's state itself, so this also sees an answer that came from the game and not
    // from the `permission` step.
    const NotificationPermission actual = game.Resolve<LocalNotifications>().Permission();
    if (actual != expected)
        throw PlaytestFailure(
            fmt::format("The device's permission is {}, not {}", EnumName(actual), EnumName(expected)));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"notifications", "", "prints the planned local notifications", PrintNotifications}),
    Step({"notified", "TEXT", "fails unless a planned notification's title or text holds TEXT", ExpectNotified}),
    Step({"not-notified", "TEXT", "fails if a planned notification's title or text holds TEXT", ExpectNotNotified}),
    Step({"notification-switch", "TYPE on|off", "sets the player's switch of a notification type, as the settings do",
          SwitchNotifications}),
    Step({"permission", "STATUS",
          "sets the player's answer to the device: NotRequested, Allowed, Denied, DeniedForever", SetPermission}),
    Step({"has-permission", "STATUS", "fails unless the player's answer to the device is that", ExpectPermission}),
};

} // namespace
} // namespace brackwold
