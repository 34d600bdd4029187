#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "base/json/json.h"
#include "engine/assets/assets.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// Writes or removes a timed event's schedule entry as an operator would, naming a bundle baked with the content.
void Schedule(Harness& game, CommandLine& words) {
    const std::string key = words.Take("KEY");
    const std::string bundle = words.Take("FILE|off");
    CloudSdkService& cloud = game.Resolve<CloudSdkService>();
    if (!cloud.SignIn()->CurrentUser())
        throw PlaytestFailure("An operator signs in first: no account is signed in");
    cloud.GrantOperator();
    const bool isDevelopment = game.Resolve<IEnvironmentProvider>().IsDebugBuild();
    // "arena/events" names an entry of its own; any other key is a schedule's.
    const std::size_t slash = key.find('/');
    const std::string feature = key.substr(0, slash);
    const std::string entry = slash == std::string::npos ? "schedule" : key.substr(slash + 1);
    const std::string path = RealtimeDbKeys::LivePath{feature, entry}(isDevelopment, "Desktop");
    if (bundle == "off") {
        cloud.Database()->Remove(path).Forget();
    } else {
        const Json index = ParseJson(Assets::Installed().Read("baked/bundles.json"), "baked/bundles.json");
        if (!index.contains(bundle))
            throw UsageError("No bundle " + bundle + " was baked");
        const AssetBundleDto pointer{.Uri = std::string(AssetBundleDto::StorePrefix) + bundle,
                                     .Hash = index[bundle]["hash"].get<std::string>(),
                                     .Crc = index[bundle]["crc"].get<std::uint32_t>()};
        cloud.Database()->Set(path, Serialize(pointer)).Forget();
    }
    game.Step(2);
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"schedule", "KEY FILE|off", "writes or removes a timed event's schedule entry, as an operator would",
          Schedule}),
};

} // namespace
} // namespace brackwold
