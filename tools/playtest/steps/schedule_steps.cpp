#include "backend/dated_bundles.h"
#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/cloud/baked_bundles.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// Writes or removes a timed event's schedule entry as an operator would, naming a bundle of the game's own service.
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
        // The service's own store: the baked bundles, and those that its dated rules make for any date.
        BakedBundles baked(game.Resolve<Assets>());
        DatedBundles store(baked);
        const std::optional<std::string> bytes = store.Read(bundle);
        if (!bytes)
            throw UsageError("No bundle " + bundle + " was baked or can be made");
        const AssetBundleDto pointer{
            .Uri = std::string(AssetBundleDto::StorePrefix) + bundle, .Hash = ToHex(Md5(*bytes)), .Crc = Crc32(*bytes)};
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
