#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

constexpr const char* Pouch = "brackwold.gems.pouch";
constexpr int PouchId = 1;

// A savegame taken from the cloud replaces the one in play at once, while the scene that is bound to the old one
// goes on until it reloads. Whatever the store delivers in between belongs in the savegame that is kept.
class CloudAdoptionTest : public GameTest {
protected:
    std::int64_t Gems() { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
};

TEST_F(CloudAdoptionTest, APurchaseDeliveredBeforeTheSceneReloadsGoesIntoTheAdoptedSavegame) {
    ISavegameService& savegames = Resolve<ISavegameService>();
    const std::string cloud = savegames.CreateSavegameJsonString(false);
    const std::int64_t before = Gems();
    Play("store deferred");
    Resolve<IIapService>().InitiatePurchase(Pouch);
    Play("wait 1");

    ASSERT_TRUE(savegames.Overwrite(cloud));
    Play("store settle \n wait 2");
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    Play("wait 3");
    EXPECT_EQ(Resolve<IIapPersistence>().GetPurchasedAmount(PouchId).Value(), 1);
    EXPECT_EQ(Gems(), before + 160);
    Play("restart \n wait 2");
    EXPECT_EQ(Gems(), before + 160);
}

} // namespace
} // namespace brackwold
