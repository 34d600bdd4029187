/*
 * Drives the forge model and the panel model directly, and checks prices, button states and stored
 * levels against the amounts that each test sets. The button follows the stat selected on the
 * panel, while the purchase takes its stat as an argument, so the tests select a stat before they
 * read the button. Bought levels are read back from the weapon's record, in some tests after a
 * restart. Later tests act through scripts on the screen instead, and compare what a run or a
 * panel then shows.
 */
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/weapon_smith/i_weapon_smith_card_offer_model.h"
#include "game/meta/weapon_smith/i_weapon_smith_item_model.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "playtest/core/scenes.h"
#include "playtest/run/runs.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using enum WeaponSmithUpgradeButtonBehaviour;

constexpr WeaponId Katana = WeaponId::Katana;

/// The forge of the katana, with the real price list (5, then 10 cards) and the real swap price (50 gems).
class WeaponSmithTest : public GameTest {
protected:
    // Resolves at each call, so a test that restarts the game in between keeps no reference from
    // before the restart.
    IWeaponSmithItemModel& Forge(WeaponId weapon = Katana) {
        return Resolve<IWeaponSmithItemModelPool>().GetWeapon(weapon);
    }
    IWeaponSmithPanelModel& Panel() { return Resolve<IWeaponSmithPanelModel>(); }
    IWeaponPersistence& Record(WeaponId weapon = Katana) { return Resolve<ICollectionPersistence>().GetWeapon(weapon); }
    // Sets both amounts outright instead of adding to them, so Hold(0, 0) empties both. The cards
    // are the katana's alone; the jokers are a currency.
    void Hold(std::int64_t cards, std::int64_t jokers) {
        Record().CardsAmount().Set(cards);
        Resolve<ICurrenciesPersistence>().SetAmount(jokers, CurrencyType::SuperToken);
    }
    std::int64_t Jokers() { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::SuperToken).Value(); }
};

// Level 1 costs 5 cards: the 3 held are all spent, 2 jokers fill the gap, and 6 - 2 leaves 4.
TEST_F(WeaponSmithTest, JokersMakeUpOnlyTheShortfallOfCards) {
    Hold(3, 6);
    Panel().SetSelectedWeapon(Katana);
    // A selection is {level, option}, with levels counted from 1 and options from 0. Selecting a
    // weapon with nothing bought lands on its first level.
    EXPECT_EQ(Panel().SelectedStatIndex().Value(), (WeaponSmithSelection{1, 0}));
    EXPECT_EQ(Forge().CurrentJokerPrice(), 2);
    EXPECT_EQ(Forge().CurrentCardPrice(), 3);
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), CanUnlockWithJoker);

    Forge().ActivateStat({1, 0});
    EXPECT_EQ(Forge().BoughtLevels(), 1);
    EXPECT_EQ(Record().CardsAmount().Value(), 0);
    EXPECT_EQ(Jokers(), 4);
    // The selection is still {1, 0}, which is now bought, while the prices below already belong to
    // level 2.
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), ActiveStat);
    // Level 2 costs 10, all of it in jokers now, and 4 are not enough.
    EXPECT_EQ(Forge().CurrentJokerPrice(), 10);
    EXPECT_EQ(Forge().CurrentCardPrice(), 0);
    Panel().SetSelectedStat({2, 0});
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), NotEnoughCurrencyToUnlock);
    // A refused purchase throws and must take nothing, hence the second look at the 4 jokers.
    EXPECT_THROW(Forge().ActivateStat({2, 0}), std::logic_error);
    EXPECT_EQ(Jokers(), 4);
}

// The 12 cards cover the price of 5 alone, so 7 remain and the 10 jokers are untouched.
TEST_F(WeaponSmithTest, EnoughCardsAreSpentBeforeAnyJoker) {
    Hold(12, 10);
    Panel().SetSelectedWeapon(Katana);
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), CanUnlockWithCards);
    Forge().ActivateStat({1, 0});
    EXPECT_EQ(Record().CardsAmount().Value(), 7);
    EXPECT_EQ(Jokers(), 10);
}

TEST_F(WeaponSmithTest, LevelsAreBoughtInOrderAndSwappedForGems) {
    Hold(100, 0);
    Panel().SetSelectedWeapon(Katana);
    Panel().SetSelectedStat({3, 0});
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), UnlockPreviousLevel);
    // std::out_of_range derives from std::logic_error, so naming the narrower type tells a skipped
    // level from a purchase that merely cannot be paid.
    EXPECT_THROW(Forge().ActivateStat({3, 0}), std::out_of_range);

    Panel().SetSelectedStat({1, 0});
    Forge().ActivateStat({1, 0});
    // Takes option 1 of level 2, which leaves option 0 as the one to swap to below.
    Panel().SetSelectedStat({2, 1});
    Forge().ActivateStat({2, 1});
    EXPECT_EQ(Record().WeaponsmithLevels().Count(), 2);

    Panel().SetSelectedStat({2, 0});
    // 10 gems are short of the swap price of 50; the 60 set later cover it and leave 10.
    Resolve<ICurrenciesPersistence>().SetAmount(10, CurrencyType::Gems);
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), NotEnoughCurrencyToSwap);
    EXPECT_THROW(Forge().ActivateStat({2, 0}), std::logic_error);
    Resolve<ICurrenciesPersistence>().SetAmount(60, CurrencyType::Gems);
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), CanSwapWithCurrency);
    Forge().ActivateStat({2, 0});
    // The stored list counts from 0, so index 1 is level 2. The swap overwrites its option and
    // adds no entry.
    EXPECT_EQ(Record().WeaponsmithLevels()[1], 0);
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(), 10);
    EXPECT_EQ(Forge().UpgradeButtonBehaviour().Value(), ActiveStat);
}

TEST_F(WeaponSmithTest, LevelsBeyondAShortenedLadderCountAsItsTopAndStayInTheRecord) {
    Hold(0, 0);
    // Writes option 1 for 8 levels straight into the record, past the forge's prices and the top
    // of its 5-level ladder.
    for (int level = 1; level <= 8; ++level)
        Record().SetWeaponsmithOption(level, 1);
    Restart();
    EXPECT_EQ(Forge().BoughtLevels(), 5);
    EXPECT_TRUE(Forge().IsMaxLevel().Value());
    Panel().SetSelectedWeapon(Katana);
    // With no level left to buy, the selection rests on the top level and the option bought there.
    EXPECT_EQ(Panel().SelectedStatIndex().Value(), (WeaponSmithSelection{5, 1}));
    EXPECT_EQ(Record().WeaponsmithLevels().Count(), 8);
}

TEST_F(WeaponSmithTest, TheForgeOpensWithTheArenaOrWithCardsOrJokers) {
    // Chapter 2 is too early to open the forge, so the next checks depend on cards and jokers
    // alone.
    Resolve<IProgressPersistence>().Normal().SetChapter(2);
    Hold(0, 0);
    EXPECT_FALSE(Forge().IsWeaponForgeUnlocked());
    Hold(0, 1);
    EXPECT_TRUE(Forge().IsWeaponForgeUnlocked());
    Hold(1, 0);
    EXPECT_TRUE(Forge().IsWeaponForgeUnlocked());
    // Emptied again, so that chapter 18 alone accounts for the open forge.
    Hold(0, 0);
    Resolve<IProgressPersistence>().Normal().SetChapter(18);
    EXPECT_TRUE(Forge().IsWeaponForgeUnlocked());
    // A hero weapon evolves only by its forge's level that unlocks it.
    IWeaponSmithItemModel& shuriken = Forge(WeaponId::Shuriken);
    EXPECT_TRUE(shuriken.IsWeaponEvolutionUnlocked());
    EXPECT_FALSE(shuriken.IsWeaponEvolutionAvailable());
    // Having the evolution unlocked is not enough: it becomes available only once forge levels are
    // recorded, here 1 to 4.
    for (int level = 1; level <= 4; ++level)
        Record(WeaponId::Shuriken).SetWeaponsmithOption(level, 0);
    EXPECT_TRUE(shuriken.IsWeaponEvolutionAvailable());
    EXPECT_THROW(Resolve<IWeaponSmithItemModelPool>().GetWeapon(WeaponId::EvolutionKatana), std::logic_error);
}

// The card offer of each day is the one that the arenas' bundle in force lists for it; without the bundle there is
// none.
TEST_F(WeaponSmithTest, TheCardOfferOfTheDayComesWithTheArenasBundle) {
    Play("clock 2026-01-06T12:00 \n restart \n chapter 18 \n wait 3");
    // Taken after the script's restart and kept through the later scripts, which do not restart,
    // so this same object has to follow the change of day and the end of the schedule.
    const IWeaponSmithCardOfferModel& offer = Resolve<IWeaponSmithCardOfferModel>();
    EXPECT_TRUE(offer.IsOfferOn().Value());
    EXPECT_EQ(offer.CurrentWeaponId().Value(), WeaponId::Crossbow);
    EXPECT_FALSE(offer.CurrentCardIsJoker().Value());
    Play("clock 2026-01-11T12:00 \n wait 3");
    EXPECT_TRUE(offer.CurrentCardIsJoker().Value());
    Play("schedule arena/events off \n wait 2");
    EXPECT_FALSE(offer.IsOfferOn().Value());
}

TEST_F(WeaponSmithTest, ALevelBoughtInTheForgeReachesTheNextRun) {
    // Returns to the main scene before handing back the damage, because the taps that buy the
    // level start from there.
    const auto crossbowDamage = [this] {
        StartRun(*this);
        Play("arm Crossbow");
        const float damage =
            Resolve<IPowerUpsPool>().Weapon(WeaponId::Crossbow).GetCurrentEffectValue(StatType::WeaponDamage);
        EnterScene(*this, SceneIndex::Main);
        return damage;
    };
    const float before = crossbowDamage();
    // Its first level adds a tenth to its damage, which is rounded.
    // Back on the main screen, the wheel's event opens its panel by itself first.
    Play("chapter 20 \n give WeaponCards/Crossbow 5 \n tap normal_panel/closeButton \n tap collectionButton \n "
         "tap collection_Crossbow \n "
         "tap collection_Crossbow \n tap rightTabButton \n tap actionButton \n expect Active");
    // Comparing the ratio keeps the test independent of the crossbow's base damage; the tolerance
    // leaves room for the rounding.
    EXPECT_NEAR(crossbowDamage() / before, 1.1f, 0.01f);
}

TEST_F(WeaponSmithTest, ALockedWeaponSaysWhatUnlocksItAndNeverKeepsTheNameShownBefore) {
    Resolve<IArmoryItemInfoPanelTrigger>().Show(Katana);
    Play("until weaponName \n expect Unlock Blademaster \n tap closeButton \n until-gone weaponName");
    Resolve<IArmoryItemInfoPanelTrigger>().Show(WeaponId::Hammer);
    Play("until weaponName \n expect Win chapter \n tap closeButton \n until-gone weaponName");
    // A weapon that neither the chapters nor a hero unlock is named alone.
    ChangedTuning<PowerUpsConfig> tuning(Resolve<const PowerUpsConfig>());
    tuning->WeaponToUnlockChapter.Remove(WeaponId::Hammer);
    // Puts the katana's text on the panel once more, so that anything left over from it would show
    // up when the hammer is opened next.
    Resolve<IArmoryItemInfoPanelTrigger>().Show(Katana);
    Play("until weaponName \n tap closeButton \n until-gone weaponName");
    Resolve<IArmoryItemInfoPanelTrigger>().Show(WeaponId::Hammer);
    Play("until weaponName \n expect Hammer \n expect-no Blademaster \n expect-no Win chapter");
}

// The info tab's tomes each show their own picture: all of them once showed the catalogue's one book.
TEST_F(WeaponSmithTest, TheInfoTabShowsTheEvolutionsTomeAndTheTomesItIsBestUsedWith) {
    Play("chapter 20 \n tap collectionButton \n tap collection_Katana \n until evolutionName");
    std::vector<std::string> shown;
    // The lambda receives itself as an argument in order to recurse. It gathers sprite names in
    // tree order, from the direct children of active tome views only.
    const auto walk = [&shown](const auto& self, const Node& node) -> void {
        for (const Node* child : node.Children()) {
            if (child->Name() == "tomesView" && child->IsActive()) {
                for (const Node* part : child->Children()) {
                    const Image* icon = part->Name() == "icon" ? part->Get<Image>() : nullptr;
                    // An icon without a sprite is passed over, which leaves the list too short and
                    // fails the comparison at the end.
                    if (icon && icon->GetSprite())
                        shown.push_back(icon->GetSprite()->Name);
                }
            }
            self(self, *child);
        }
    };
    const Node* info = Find("grpInfo");
    ASSERT_NE(info, nullptr);
    walk(walk, *info);
    const PowerUpsConfig& powerUps = Resolve<const PowerUpsConfig>();
    const WeaponData& katana = powerUps.GetWeaponConfig(Katana);
    // The evolution's tome comes first, then the others in the order of the configuration;
    // comparing the vectors checks order and number as well as names.
    std::vector<std::string> expected{powerUps.GetTomeConfig(katana.EvolutionRequirement).Icon.Name};
    for (const TomeId tome : katana.BestUsedWith)
        expected.push_back(powerUps.GetTomeConfig(tome).Icon.Name);
    EXPECT_EQ(shown, expected);
}

TEST_F(WeaponSmithTest, PurchasesOfTheDayAreKeptByDay) {
    IWeaponSmithPersistence& offers = Resolve<IWeaponSmithPersistence>();
    EXPECT_TRUE(offers.GetOffersBoughtToday(DateOnly(2026, 3, 1)).empty());
    offers.AddPurchase(DateOnly(2026, 3, 1), 90);
    // The same purchase twice on one day has to stay two entries, not merge into one.
    offers.AddPurchase(DateOnly(2026, 3, 1), 90);
    Restart();
    EXPECT_EQ(Resolve<IWeaponSmithPersistence>().GetOffersBoughtToday(DateOnly(2026, 3, 1)),
              (std::vector<int>{90, 90}));
    EXPECT_TRUE(Resolve<IWeaponSmithPersistence>().GetOffersBoughtToday(DateOnly(2026, 3, 2)).empty());
}

} // namespace

} // namespace brackwold
