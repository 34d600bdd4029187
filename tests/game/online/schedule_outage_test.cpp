#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "tests/game/online/server_node.h"

namespace brackwold {
namespace {

class ScheduleOutageTest : public ServerNodeGameTest {
protected:
    ScheduleOutageTest() : ServerNodeGameTest({.Name = "schedule-outage", .ServesBundles = true}) {}

    const std::string& ListId() const { return Resolve<IOfferListModel>().Id(); }
};

// A bundle that the server cannot give for now, while it is down, is a condition of the network and no fault: the
// game logs no error, and fetches the bundle once the server is back. Here the launch needs it, as its copy was not
// kept (a full disk).
TEST_F(ScheduleOutageTest, ABundleThatTheServerCannotGiveForNowComesOnceItIsBack) {
    const Json index = ParseJson(Assets::Installed().Read("baked/bundles.json"), "baked/bundles.json");
    const std::string bundle = "offer_list_single.json";
    const AssetBundleDto entry{.Uri = std::string(AssetBundleDto::StorePrefix) + bundle,
                               .Hash = index[bundle]["hash"].get<std::string>(),
                               .Crc = index[bundle]["crc"].get<std::uint32_t>()};
    const std::string path = RealtimeDbKeys::GetOfferListPath(Environment() == "development", "Desktop");
    WriteStore([&](IStoreTransaction& transaction) { transaction.SetNode(path, Serialize(entry)); });
    Play("chapter 3 \n restart");
    WaitForTheSignIn();
    WaitForTheNode([&] { return ListId() == "summer-list"; }, "the bundle");

    for (const std::string& kept : Files().List(ScheduleBundleLoader::CacheFolder))
        Files().Delete(kept);
    Down();
    Restart();
    WaitWithTheNode(5);
    EXPECT_TRUE(TakeErrors().empty());
    Up();
    WaitForTheNode([&] { return ListId() == "summer-list"; }, "the bundle once the server is back", 60);
}

} // namespace
} // namespace brackwold
