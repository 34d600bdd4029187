/*
 * Puts a timed event's entry into the live database of the game's own service, or takes it out.
 * The `schedule` step builds the entry from a bundle's bytes and hands it to WriteScheduleEntry,
 * which needs a signed-in account, makes it an operator, works out the path and writes there.
 * Because that function is declared in the header, other code can pass an entry of its own making
 * and skip the bundle lookup.
 */
#include "playtest/steps/schedule_steps.h"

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

void WriteScheduleEntry(Harness& game, std::string_view key, const std::optional<AssetBundleDto>& entry) {
    CloudSdkService& cloud = game.Resolve<CloudSdkService>();
    if (!cloud.SignIn()->CurrentUser())
        throw PlaytestFailure("An operator signs in first: no account is signed in");
    cloud.GrantOperator();
    const bool isDevelopment = game.Resolve<IEnvironmentProvider>().IsDebugBuild();
    // Only the first slash splits the key: "arena/events" gives the feature "arena" and the name
    // "events". Without a slash, substr takes the whole key as the feature, and the name is
    // "schedule".
    const std::size_t slash = key.find('/');
    const std::string feature(key.substr(0, slash));
    const std::string name(slash == std::string_view::npos ? "schedule" : key.substr(slash + 1));
    const std::string path = RealtimeDbKeys::LivePath{feature, name}(isDevelopment, "Desktop");
    if (entry)
        cloud.Database()->Set(path, Serialize(*entry)).Forget();
    else
        cloud.Database()->Remove(path).Forget();
    // Neither call above is awaited, so the game runs two steps here before the script goes on.
    game.Step(2);
}

namespace {

/// Writes or removes a timed event's schedule entry as an operator would, naming a bundle of the game's own service.
void Schedule(Harness& game, CommandLine& words) {
    const std::string key = words.Take("KEY");
    const std::string bundle = words.Take("FILE|off");
    if (bundle == "off") {
        WriteScheduleEntry(game, key, std::nullopt);
        return;
    }
    // The service's own store: the baked bundles, and those that its dated rules make for any date.
    BakedBundles baked(game.Resolve<Assets>());
    DatedBundles store(baked);
    // The hash and the checksum below are taken from these same bytes, so the entry describes
    // exactly what the store returns for this name. An unknown bundle ends the step before
    // anything is written.
    const std::optional<std::string> bytes = store.Read(bundle);
    if (!bytes)
        throw UsageError("No bundle " + bundle + " was baked or can be made");
    WriteScheduleEntry(game, key,
                       AssetBundleDto{.Uri = std::string(AssetBundleDto::StorePrefix) + bundle,
                                      .Hash = ToHex(Md5(*bytes)),
                                      .Crc = Crc32(*bytes)});
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"schedule", "KEY FILE|off", "writes or removes a timed event's schedule entry, as an operator would",
          Schedule}),
};

} // namespace
} // namespace brackwold
