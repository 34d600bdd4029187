#include "game/economy/i_currencies_persistence.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/shop/i_shop_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class ChestsTest : public GameTest {
protected:
    IEquipmentGachaModel& Silver() const { return *Resolve<IShopModel>().EquipmentGachaModelsById().Values()[0]; }
    ICurrenciesPersistence& Currencies() const { return Resolve<ICurrenciesPersistence>(); }
};

TEST_F(ChestsTest, TheEquipmentChapterPaysTheLessonsKey) {
    Play("chapter 2 \n wait 1");
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::ChestKeySilver).Value(), 1);
    EXPECT_EQ(Silver().ClaimType().Value(), GachaClaimType::PrimaryCurrency);
    EXPECT_TRUE(Silver().CanBuy().Value());
    EXPECT_TRUE(Resolve<ITutorialModel>()[TutorialStepId::ClaimChest].Active().Value());
}

} // namespace
} // namespace brackwold
