#pragma once

#include "game/devtools/cheat_container.h"

#include <optional>

namespace brackwold {

class IClock;
class IPushNotificationService;

/// Two local test notifications five seconds ahead, one of them with the login streak's link. Both are of the type
/// Test, so the second replaces the first, and the player's switches apply to them as to any other.
class PushNotificationCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Push Notifications";

    PushNotificationCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    void ScheduleTest(std::string title, std::string text, std::optional<std::string> link);

    IPushNotificationService& _notifications = Inject();
    const IClock& _clock = Inject();
};

} // namespace brackwold
