#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/i_player_health_model.h"
#include "playtest/run/career.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class CareerTest : public GameTest {
protected:
    CareerTest() : GameTest({.DataPath = std::nullopt, .QuickStart = false}) {}

    /// Plays a run that is lost in its second wave.
    void LoseARun(Career& career) {
        const SerialDisposable shortcut(OnFrame().Subscribe([this] {
            if (auto* level = TryResolve<ILevelModel>();
                level && level->WaveInProgress() && level->CurrentWaveIndex().Value() > 0)
                Resolve<IPlayerHealthModel>().KillPlayer();
        }));
        EXPECT_FALSE(career.PlayRun());
    }

    int BoughtOf(const Career& career, const std::string& kind) const {
        return career.Bought().contains(kind) ? career.Bought().at(kind) : 0;
    }
};

TEST_F(CareerTest, WinsTheTutorialThenWaitsForEnergyAndSpendsWhatAShortRunPays) {
    Career career(*this);
    ASSERT_TRUE(career.PlayRun());

    Play("currency Energy 0");
    LoseARun(career);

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
    LoseARun(career);

    for (const char* kind : {"chest", "gear worn", "gear merge", "gear level", "talent"})
        EXPECT_GT(BoughtOf(career, kind), 0) << kind;
    const auto& equipment = Resolve<IEquipmentModel>();
    const auto* armor = equipment.Inventory().Find(equipment.EquippedItem(EquipmentType::Armor).Value());
    ASSERT_NE(armor, nullptr);
    EXPECT_GE((*armor)->Rarity(), EquipmentRarity::Rare);
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::ChestKeySilver).Value(), 0);
    EXPECT_FALSE(Resolve<ITalentsModel>().CanBuy().Value());
}

// What piles up while coins wait for the next talent: the skill books go to the hero's core skills, the lowest first,
// and the dust to the jewel chest, whose jewels go into the free sockets of epic items.
TEST_F(CareerTest, SpendsSkillBooksAndDustAfterALostRun) {
    Career career(*this);
    ASSERT_TRUE(career.PlayRun());
    const HeroId played = Resolve<IHeroFeatureModel>().SelectedHeroId().Value();
    // The hero's progress is set through the savegame, and so restarts the game.
    Play(fmt::format("hero {} 45 10 2 \n wait 1 \n chapter 24 \n give Equipment/0/Epic \n wear 0 Epic \n"
                     "give Equipment/1/Epic \n wear 1 Epic \n currency Dust 200 \n currency SkillBookCore 50",
                     EnumName(played)));
    LoseARun(career);
    const IHeroModel& hero = Resolve<IHeroFeatureModel>().GetSelectedHero();

    EXPECT_GE(BoughtOf(career, "skill"), 2);
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills())
        if (skill->IsUnlocked().Value())
            EXPECT_GT(skill->Level().Value(), 1) << skill->UnlockLevel();
    // The second time, the jewels' panel opens on its list, as the first left it.
    EXPECT_EQ(BoughtOf(career, "jewel chest"), 2);
    EXPECT_EQ(BoughtOf(career, "jewel worn"), 2);
    const auto& jewels = Resolve<IJewelsModel>();
    for (const EquipmentType slot : {EquipmentType::Armor, EquipmentType::Helmet})
        EXPECT_FALSE(jewels.GetSlotModel(EquipmentRarity::Epic, slot).EquippedJewelInstanceId().Value().empty())
            << EnumName(slot);
}

} // namespace
} // namespace brackwold
