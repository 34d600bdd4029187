/*
 * Checks the choices that a level-up offers, the queue of upgrades still to be chosen, and the
 * price of reshuffling an offer. Some tests ask the selection model for offers directly and need
 * no panel; others queue upgrades and tap through the panel with a script. They all work on a run
 * in which everything has been unlocked beforehand, and the options they get are the pool's own
 * models, so upgrading one changes the run.
 */
#include "base/collections/sequences.h"
#include "game/app/pause/i_pause_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"
#include "playtest/run/power_up_unlocks.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

namespace {

/// A run in which everything can be offered, and reshuffled.
class UnlockedRunTest : public GameTest {
protected:
    UnlockedRunTest() {
        // The chapter and the unlocks are set before the run starts, so that its first offer can
        // already draw on them. Taking the chapter from the configuration keeps reshuffling
        // available when the tuning changes.
        Resolve<IProgressPersistence>().Normal().SetChapter(Resolve<PowerUpsConfig>().ReshuffleChapterUnlock);
        UnlockAllPowerUps(*this);
        StartRun(*this);
    }
};

class LevelUpTest : public UnlockedRunTest {
protected:
    /// Takes the first option of every offer, until there is none.
    void LearnEverything() {
        // A new offer is made after every upgrade, since each one changes what can still be
        // offered. The loop ends because levels and slots run out.
        for (auto offer = Offer(); !offer.empty(); offer = Offer())
            offer.front()->Upgrade();
    }

    std::vector<IPowerUpModel*> Offer() { return Selection.GenerateLevelUpOptions(3, false).GeneratedOptions; }
    int Queued() const { return Selection.QueuedUpgradesCount().Value(); }

    // The base constructor has finished before these references are bound, so they are resolved
    // with the run already started.
    IPowerUpSelectionModel& Selection = Resolve<IPowerUpSelectionModel>();
    IPowerUpsPool& Pool = Resolve<IPowerUpsPool>();
};

} // namespace

TEST_F(LevelUpTest, TheFirstOfferIsOfWeaponsAndAReadyEvolutionComesFirst) {
    const auto first = Offer();
    ASSERT_EQ(first.size(), 3u);
    for (IPowerUpModel* option : first)
        EXPECT_TRUE(dynamic_cast<IWeaponModel*>(option)) << option->Data().Name();

    IWeaponModel& wand = Pool.Weapon(WeaponId::IceWand);
    wand.MaxOut();
    // An evolution is ready when its weapon is maxed out and the tome that it requires is owned;
    // both are needed.
    Pool.Tome(wand.WeaponData().EvolutionRequirement).Upgrade();
    // One option was asked for and two come back, as a ready evolution widens the offer.
    EXPECT_EQ(Selection.GenerateLevelUpOptions(1, false).GeneratedOptions.size(), 2u);
    // Offers are drawn by chance, so five are looked at: the evolution has to lead each time,
    // without repeats and without the maxed wand.
    for (int round = 0; round < 5; ++round) {
        const auto offer = Offer();
        EXPECT_EQ(offer.front(), &Pool.Weapon(wand.WeaponData().Evolution));
        EXPECT_EQ(DistinctBy(offer).size(), 3u);
        EXPECT_FALSE(Contains(offer, &wand));
    }
}

TEST_F(LevelUpTest, NoMoreThanFiveOfEachAreEverOwned) {
    LearnEverything();
    // An active weapon marked as evolved is left out, so that a weapon and its evolution do not
    // count as two.
    const auto takesSlot = [](IWeaponModel* weapon) { return weapon->IsActive() && !weapon->IsEvolved().Value(); };
    EXPECT_EQ(std::ranges::count_if(Pool.Weapons().Values(), takesSlot), 5);
    EXPECT_EQ(std::ranges::count_if(Pool.Tomes().Values(), &ITomeModel::IsActive), 5);
}

TEST_F(LevelUpTest, ABatchOpensOncePerLevelAndHoldsTheRunStill) {
    Selection.QueueUpgrade();
    Selection.QueueUpgrade();
    Play("until option1\nwait 0.6\nexpect 1/2");
    EXPECT_TRUE(Resolve<IPauseService>().IsPaused());
    Play("tap option1\nwait 1.2\nexpect 2/2\ntap option2\nwait 1.6");
    EXPECT_EQ(Queued(), 0);
    // Each level is raised by one, so a model not yet owned, at level -1, adds nothing. The sum of
    // 3 is the one weapon held from the start and the two upgrades taken here.
    EXPECT_EQ(Sum(Pool.PowerUpModels(), [](auto* model) { return model->Level().Value() + 1; }), 3);
    EXPECT_FALSE(Resolve<IPauseService>().IsPaused());
}

TEST_F(LevelUpTest, TheSmartChoiceResolvesEveryLaterEmptyOffer) {
    LearnEverything();
    const auto& coins = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins);
    const std::int64_t before = coins.Value();
    for (int count = 0; count < 3; ++count)
        Selection.QueueUpgrade();
    // A single tap has to settle all three queued upgrades, as nothing is left to choose in them.
    Play("until option3\nwait 0.6\ntap option3\nwait 0.6");
    EXPECT_EQ(Queued(), 0);
    EXPECT_GT(coins.Value(), before);
}

TEST_F(LevelUpTest, TheFirstReshuffleIsForAnAdAndLaterOnesCostEverMoreGems) {
    const int price = Resolve<PowerUpsConfig>().ReshuffleGemCost;
    ICurrenciesPersistence& currencies = Resolve<ICurrenciesPersistence>();
    currencies.SetAmount(std::int64_t{4} * price, CurrencyType::Gems);
    IReshuffleLevelUpModel& model = Resolve<IReshuffleLevelUpModel>();

    const LevelUpSelectionData offer = Selection.GenerateLevelUpOptions(3, false);
    EXPECT_EQ(model.ReshuffleType().Value(), ReshuffleLevelUpType::AvailableForAds);
    EXPECT_FALSE(Contains(offer.GeneratedOptions, Selection.Reshuffle(offer).GeneratedOptions.front()));
    EXPECT_EQ(model.ReshuffleType().Value(), ReshuffleLevelUpType::AvailableForGems);

    Selection.Reshuffle(Selection.Reshuffle(offer));
    // The first reshuffle took no gems. The two made here cost one price and then two, so 4 prices
    // shrink to 1, while the next reshuffle asks for 3 and cannot be paid.
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gems).Value(), price);
    EXPECT_EQ(model.ReshuffleCost().Value(), 3 * price);
    EXPECT_FALSE(model.CanAffordForGems().Value());

    model.ResetReshufflesCount();
    EXPECT_EQ(model.ReshuffleType().Value(), ReshuffleLevelUpType::AvailableForAds);
    EXPECT_EQ(model.ReshuffleCost().Value(), price);
}

TEST_F(LevelUpTest, TheReshuffleButtonsChargeOnceAndSayWhenGemsAreShort) {
    ICurrenciesPersistence& currencies = Resolve<ICurrenciesPersistence>();
    currencies.SetAmount(Resolve<PowerUpsConfig>().ReshuffleGemCost + 1, CurrencyType::Gems);
    Selection.QueueUpgrade();
    Play("tap reshuffleButtonAd \n until AdCard \n until-gone AdCard \n wait 1.2");
    // The first tap pays the price and leaves 1 gem. The second cannot be paid, so the balance has
    // to stay at 1.
    Play("tap reshuffleButtonNormal \n holds Gems 1 \n wait 1.2 \n tap reshuffleButtonNormal \n wait 0.5 \n holds Gems "
         "1");
    // Short of gems, the shop opens over the choice.
    Play("until shop_panel \n wait 1 \n key back \n until-gone shop_panel");
    // Closing the shop leaves the choice open beneath it, and an option can still be taken to
    // empty the queue.
    Play("tap option1 \n until-gone option1");
    EXPECT_EQ(Queued(), 0);
}

} // namespace brackwold
