/*
 * Checks how heroes are unlocked, levelled, ranked, browsed and lent to a run, and what of that is
 * saved. Tests set currencies and stored progress directly, act through the hero models, and read
 * both sides again. Where saving matters, the game is restarted in between, so the values read
 * afterwards come from the savegame.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/heroes/hero_pool_savegame.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class HeroRosterTest : public GameTest {
protected:
    IHeroFeatureModel& Roster() { return Resolve<IHeroFeatureModel>(); }
    IHeroModel& Mage() { return Roster().GetHero(HeroId::ArcaneMage); }
    // Writing here skips the costs and checks of the hero model, which lets a test jump to a level
    // or rank. The id must be in the pool, since the result is dereferenced unchecked.
    IHeroPersistence& Stored(HeroId id) { return *Resolve<IHeroPoolPersistence>().Heroes().GetValue(id); }
    void Hold(CurrencyType currency, int amount) { Resolve<ICurrenciesPersistence>().SetAmount(amount, currency); }
    std::int64_t Held(CurrencyType currency) { return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value(); }
};

TEST_F(HeroRosterTest, UnlockingChargesOnceAndIsKept) {
    IHeroModel& santa = Roster().GetHero(HeroId::Santa);
    const HeroPrice price = santa.Data().UnlockData.Price;
    Hold(price.Currency, price.Amount - 1);
    EXPECT_THROW(santa.Unlock(price), std::logic_error);
    // Twice the price, so the second unlock fails because the hero is owned and not for want of
    // money. One price left after the restart shows that a single charge was made.
    Hold(price.Currency, 2 * price.Amount);
    EXPECT_TRUE(santa.CanUnlock().Value());
    santa.Unlock(price);
    EXPECT_THROW(santa.Unlock(price), std::logic_error);
    Roster().SetSelectedHero(HeroId::Santa);

    Restart();
    EXPECT_EQ(Held(price.Currency), price.Amount);
    EXPECT_EQ(Roster().UnlockedHeroesCount().Value(), 2);
    EXPECT_EQ(Roster().GetPreviewHero().Id(), HeroId::Santa);
    EXPECT_EQ(Roster().GetSelectedHero().Shards().Value(), 375);
    EXPECT_EQ(Roster().PromoteHeroTutorialHeroId(), HeroId::ArcaneMage);
}

TEST_F(HeroRosterTest, LevelsCostAndRaiseHealthUpToTheCapOfTheRank) {
    Hold(CurrencyType::Coins, 10'000'000);
    Hold(CurrencyType::HeroOrb, 10'000);
    // Read before the upgrade, because the stat moves on to the following level afterwards.
    const double promised = Mage().LocalHpStat().NextLevel.Value();
    EXPECT_GT(promised, Mage().LocalHpStat().Current.Value());
    Mage().LevelUpgrade();
    EXPECT_DOUBLE_EQ(Mage().LocalHpStat().Current.Value(), promised);
    EXPECT_EQ(Held(CurrencyType::Coins), 10'000'000 - Mage().GetUpgradeCost(1).Coins);

    // At the level cap the upgrade is refused, however many coins are left.
    Stored(HeroId::ArcaneMage).Level().Set(Mage().MaxLevel().Value());
    EXPECT_THROW(Mage().LevelUpgrade(), std::logic_error);
    Stored(HeroId::ArcaneMage).PromotionLevel().Set(6);
    EXPECT_EQ(Mage().PromotionHeroSpecificStatBonusEffect().Stat.Value(), 0);
    ASSERT_TRUE(Mage().CanRankUp().Value());
    Mage().RankUpgrade();
    EXPECT_FALSE(Mage().CanRankUp().Value());
    // The new rank lifts the cap, so the hero that was at its maximum level can rise again.
    EXPECT_TRUE(Mage().CanUpgradeLevel().Value());
}

TEST_F(HeroRosterTest, SkillsAreBoughtWithTheirOwnBooksAndRefundedOnAReset) {
    Stored(HeroId::ArcaneMage).Level().Set(80);
    Hold(CurrencyType::SkillBookCore, 100);
    const IHeroCoreSkillModel& first = *Mage().CoreSkills().front();
    // Cost and value are copied first, as the skill is a live model and both can change with the
    // purchase.
    const int cost = first.UpgradeCost();
    const float value = first.EffectValue();
    // The last skill is refused although there are books enough, so level 80 does not open them
    // all.
    EXPECT_THROW(Mage().SkillUpgrade(*Mage().CoreSkills().back()), std::logic_error);

    Mage().SkillUpgrade(first);
    EXPECT_GT(first.EffectValue(), value);
    EXPECT_FALSE(first.CanUpgrade().Value()) << "the first rank caps it";
    EXPECT_TRUE(Mage().CanUpgradeAnyCoreSkill().Value()) << "the second skill can still be raised";
    EXPECT_EQ(Mage().GetSkillBookRefundAmount().Core, cost);

    Mage().ResetLevel();
    EXPECT_EQ(first.Level().Value(), 1);
    // Skills open by level, so going back to the start locks even the one that was bought.
    EXPECT_FALSE(first.IsUnlocked().Value());
}

TEST_F(HeroRosterTest, BrowsingWrapsAndCanSkipLockedHeroes) {
    const std::vector<HeroId>& ids = Roster().EnabledHeroIds();
    EXPECT_EQ(Roster().GetAdjacentHeroIdInReleaseOrder(ids.back(), 1, false), ids.front());
    EXPECT_EQ(Roster().GetAdjacentHeroIdInReleaseOrder(ids.front(), -1, false), ids.back());
    // With a second hero unlocked, the two directions have different answers; with one, both would
    // end at the same hero.
    Roster().GetHero(HeroId::Monk).Unlock();
    EXPECT_EQ(Roster().GetAdjacentHeroIdInFactionOrder(HeroId::Knight, 1, true), HeroId::ArcaneMage);
    EXPECT_EQ(Roster().GetAdjacentHeroIdInFactionOrder(HeroId::Knight, -1, true), HeroId::Monk);
}

TEST_F(HeroRosterTest, ThePlaygroundLendsAMaxedOutCopy) {
    // Has to come before the model is created, which takes its hero from this setting. The copy is
    // at its maximum while the saved hero stays locked.
    Resolve<ILevelStateModel>().SetHeroPlayground(HeroId::Reaper);
    Disposer run;
    const IHeroModel& lent = Roster().CreateGameplayHeroModel(run);
    EXPECT_TRUE(lent.IsMaxFinalLevel() && lent.IsMaxFinalRank() && lent.CoreSkills().back()->IsMaxedOut());
    EXPECT_FALSE(Stored(HeroId::Reaper).IsUnlocked());
}

TEST_F(HeroRosterTest, AnUnknownSavedHeroIsStoodInForAndLeftInTheSavegame) {
    // A value that no hero has, as a savegame could hold.
    constexpr auto Unknown = static_cast<HeroId>(99);
    Resolve<HeroPoolSavegame>().SelectedHeroId = Unknown;
    Restart();
    EXPECT_EQ(Roster().GetSelectedHero().Id(), StartingHero);
    EXPECT_EQ(Resolve<HeroPoolSavegame>().SelectedHeroId, Unknown);
}

} // namespace

} // namespace brackwold
