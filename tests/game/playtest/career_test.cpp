#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "playtest/run/career.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class CareerTest : public GameTest {
protected:
    CareerTest() : GameTest({.DataPath = std::nullopt, .QuickStart = false}) {}
};

TEST_F(CareerTest, WinsTheTutorialThenWaitsForEnergyAndSpendsWhatAShortRunPays) {
    Career career(*this);
    ASSERT_TRUE(career.PlayRun());

    Play("currency Energy 0");
    const SerialDisposable shortcut(OnFrame().Subscribe([this] {
        if (auto* level = TryResolve<ILevelModel>();
            level && level->WaveInProgress() && level->CurrentWaveIndex().Value() > 0)
            Resolve<IPlayerHealthModel>().KillPlayer();
    }));
    EXPECT_FALSE(career.PlayRun());

    EXPECT_GT(Resolve<ITalentsModel>().Level().Value(), 0);
    EXPECT_FALSE(Resolve<ITalentsModel>().CanBuy().Value());
}

// Between runs it spends as the screens offer: keys on their chests, the rarer item of a slot put on, a triple merged
// at the blacksmith, and coins on the cheapest of a talent, a hero level and a gear level until it is broke.
TEST_F(CareerTest, SpendsKeysGearAndCoinsThroughTheScreens) {
    Career career(*this);
    ASSERT_TRUE(career.PlayRun());
    Play("chapter 12 \n give Equipment/0/Common \n wear 0 Common \n give Equipment/0/Rare \n give Equipment/6/Great \n"
         "give Equipment/6/Great \n give Equipment/6/Great \n currency ChestKeySilver 1 \n currency Coins 20000 \n"
         "currency EquipmentScrollsArmor 60");
    const SerialDisposable shortcut(OnFrame().Subscribe([this] {
        if (auto* level = TryResolve<ILevelModel>();
            level && level->WaveInProgress() && level->CurrentWaveIndex().Value() > 0)
            Resolve<IPlayerHealthModel>().KillPlayer();
    }));
    career.PlayRun();

    const std::map<std::string, int>& bought = career.Bought();
    for (const char* kind : {"chest", "gear worn", "gear merge", "gear level", "talent"})
        EXPECT_GT(bought.contains(kind) ? bought.at(kind) : 0, 0) << kind;
    const auto& equipment = Resolve<IEquipmentModel>();
    const auto* armor = equipment.Inventory().Find(equipment.EquippedItem(EquipmentType::Armor).Value());
    ASSERT_NE(armor, nullptr);
    EXPECT_GE((*armor)->Rarity(), EquipmentRarity::Rare);
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::ChestKeySilver).Value(), 0);
    EXPECT_FALSE(Resolve<ITalentsModel>().CanBuy().Value());
}

} // namespace
} // namespace brackwold
