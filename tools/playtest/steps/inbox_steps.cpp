#include "backend/social/operator_inbox.h"
#include "base/json/json.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "playtest/core/script.h"

#include <charconv>

namespace brackwold {
namespace {

/// Posts a message as the operators' tool would, into the game's own service: `inbox global HOURS JSON` for every
/// player, `inbox personal HOURS JSON` for this one. HOURS above 0 sets the expiry that far ahead of the game's clock.
void Post(Harness& game, CommandLine& words) {
    const std::string kind = words.Take("global|personal");
    const std::string hoursText = words.Take("HOURS");
    Json message = ParseJson(words.TakeRest("JSON"), "inbox step");
    int hours = 0;
    std::from_chars(hoursText.data(), hoursText.data() + hoursText.size(), hours);
    const std::int64_t now = game.Resolve<ITimeProvider>().UtcNow().ToUnixTimeMilliseconds();
    if (hours > 0)
        message["expirationTimestamp"] = now + hours * 3600LL * 1000;
    if (kind != "global" && kind != "personal")
        throw UsageError("inbox posts a global or a personal message");
    const auto& catalog = game.Resolve<ItemCatalog>();
    OperatorInbox::Posting posting{
        JsonText(message), game.Resolve<IEnvironmentProvider>().IsDebugBuild() ? "development" : "production",
        kind == "personal" ? std::optional(game.Resolve<IAuthenticationService>().UserId()) : std::nullopt,
        [&catalog](int id) { return catalog.TryGetItem(id) != nullptr; }};
    try {
        OperatorInbox::Post(game.Resolve<CloudSdkService>().Store(), posting, now);
    } catch (const OperatorInbox::Refused& refusal) {
        throw PlaytestFailure(std::string("The message is refused: ") + refusal.what());
    }
    game.Step(2);
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"inbox", "global|personal HOURS JSON", "posts a message as the operators' tool would", Post}),
};

} // namespace
} // namespace brackwold
