/*
 * Follows talents through the whole game: paying for a roll, picking from three reels,
 * reshuffling, resetting, and carrying over old saves. Tests mix scripts that tap the real screens
 * with direct calls on the models, and restart or crash the game to see what was saved. Objects
 * are resolved anew on each call, as a restart may replace them. The last two tests use the plain
 * fixture, since they need a game in which talents are not open yet.
 */
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talent_selection_model.h"
#include "game/meta/talents/talents_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <set>

namespace brackwold {

namespace {

class TalentsTest : public GameTest {
protected:
    TalentsTest() { Play("chapter 3 \n talent-offer-seen"); }

    const TalentConfig& Config() const { return Resolve<const TalentConfig>(); }
    ITalentsModel& Talents() const { return Resolve<ITalentsModel>(); }
    TalentsPersistence& Saved() const { return Resolve<TalentsPersistence>(); }
    TalentSelectionModel& Selection() const { return Resolve<TalentSelectionModel>(); }
    // Dereferences the lookup directly, so it may be called only with a stat that has a talent.
    const TalentData& Talent(StatType stat) const { return *Config().FindByStat(stat); }
    int LevelOf(StatType stat) const { return Saved().LevelOf(Talent(stat)).Value(); }

    // The ids in the order of the rolled talents, so comparing two rolls compares positions too.
    std::vector<int> Roll() const {
        std::vector<int> ids;
        for (const TalentData* talent : Selection().GetRolledTalents())
            ids.push_back(talent->Id);
        return ids;
    }

    /// The names on the reels' results, as the player reads them.
    std::vector<std::string> ShownRoll() const {
        std::vector<std::string> names;
        // Reads the label named typeText under card8 of each reel. A label of that name missing
        // from a reel makes the list shorter, which is why callers check for three names.
        for (int reel = 0; reel < TalentSelectionOptions; ++reel)
            for (const Label* label : Find(fmt::format("reel{}/card8", reel))->GetAllInChildren<Label>())
                if (label->GetNode().Name() == "typeText")
                    names.push_back(label->ShownText());
        return names;
    }
};

TEST_F(TalentsTest, APickIsPaidForAndStrengthensTheNextRun) {
    // The pick costs 200 of the 250 coins, so 50 remain.
    Play("currency Coins 250 \n tap talentsButton \n tap buyButton \n wait 3 \n tap reel0/card8 \n holds Coins 50");
    ASSERT_EQ(LevelOf(StatType::WeaponDamage), 1);
    Play("wait 1 \n restart");
    // Clears the run before restarting, so that the next start does not find it still saved.
    const auto damageInARun = [this] {
        StartRun(*this, {});
        const double damage = Resolve<IPlayerStatsModel>().Get(StatType::WeaponDamage).Value();
        Resolve<IProgressPersistence>().ClearRun();
        Restart();
        return damage;
    };
    // Measured before the reset below; the second measurement, inside the check, is the one
    // without the talent. The order cannot be swapped, as the reset is final.
    const double withTalent = damageInARun();
    Saved().ResetTalents();
    EXPECT_NEAR(withTalent - damageInARun(), 0.04, 1e-4);
}

TEST_F(TalentsTest, ARestartRepeatsTheRollUntilATalentIsPicked) {
    Play("talents 10 \n give TalentRolls 1 \n currency Coins 0 \n restart");
    const std::vector<int> first = Roll();
    Restart();
    EXPECT_EQ(Roll(), first);

    ASSERT_TRUE(Talents().CanBuy().Value());
    // Uses up the only roll. With no coins left CanBuy turns false, the level goes from 10 to 11,
    // and a fresh roll takes the place of the old one.
    Selection().SelectTalent(Config().GetTalent(first[0]));
    EXPECT_FALSE(Talents().CanBuy().Value());
    Restart();
    EXPECT_NE(Roll(), first);
    EXPECT_EQ(Talents().Level().Value(), 11);
    EXPECT_EQ(Talents().TalentRolls().Value(), 0);
}

TEST_F(TalentsTest, RollsDoNotRepeatOrOfferMaxedTalentsDownToTheLastOne) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::vector<int> roll = Roll();
        EXPECT_EQ(std::set(roll.begin(), roll.end()).size(), 3u);
    }
    // Leaves room for one single level, so one talent fills all three reels and a reshuffle would
    // have nothing else to offer.
    Play(fmt::format("talents {}", Config().MaxTalentLevel - 1));
    const TalentList left = Selection().FilterAvailableTalents();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(Roll(), std::vector(3, left[0]->Id));
    EXPECT_FALSE(Selection().IsReshuffleAvailable());

    // Takes the last level. A roll in hand is now worth nothing, as no talent can be raised.
    Play("talents 1 \n give TalentRolls 1");
    EXPECT_FALSE(Talents().CanBuy().Value());
}

TEST_F(TalentsTest, EachReshuffleCostsMoreAndNeedsItsGems) {
    // The first reshuffle costs 10 and the second 20, so 35 gems leave 5 and the third is refused.
    // The refusal logs one error, which TakeErrors collects, and takes neither gems nor one of the
    // remaining reshuffles.
    Play("currency Gems 35");
    EXPECT_TRUE(Selection().Reshuffle());
    EXPECT_TRUE(Selection().Reshuffle());
    EXPECT_FALSE(Selection().Reshuffle());
    EXPECT_EQ(TakeErrors().size(), 1u);
    Play("holds Gems 5");
    EXPECT_EQ(Selection().ReshufflesRemaining(), 1);
}

// The gems of a reshuffle buy its roll: a game that dies before the pick comes back to that roll, and not to the
// first one, and the next reshuffle costs what it would have. The pick ends the purchase for good.
TEST_F(TalentsTest, AReshufflePaidForOutlastsACrashWithTheRollThatItShowed) {
    Play("currency Coins 250 \n currency Gems 100 \n tap talentsButton \n tap buyButton \n wait 3 \n "
         "tap reshuffleButton \n wait 3 \n holds Gems 90");
    const std::vector<std::string> shown = ShownRoll();
    ASSERT_EQ(shown.size(), 3u);
    Crash();
    // Past the event that the launch shows.
    const std::string reopen = "wait 2 \n key back \n wait 1 \n holds Gems 90 \n tap talentsButton \n tap buyButton \n "
                               "wait 3";
    // The script also checks that 90 gems are held, so the crash neither gives the price back nor
    // takes it twice.
    Play(reopen);
    EXPECT_EQ(ShownRoll(), shown);
    // One reshuffle stays used, and the next costs twice the base price, just as it would have
    // without the crash.
    EXPECT_EQ(Selection().ReshufflesRemaining(), Config().MaxTalentReshuffles - 1);
    EXPECT_EQ(Selection().ReshuffleGemCost(), 2 * Config().TalentReshuffleGemCost);

    Play("tap reel0/card8 \n wait 3");
    Crash();
    Play(reopen);
    // The pick closes the purchase: reshuffles are back to the full number, and the level shows
    // that the pick itself was saved.
    EXPECT_EQ(Selection().ReshufflesRemaining(), Config().MaxTalentReshuffles);
    EXPECT_EQ(Talents().Level().Value(), 1);
}

// A reshuffle's price reads red while the gems fall short, and its tap leads to the gems; gems bought there turn it
// white again on the roll that waits, as the tap would now pay.
TEST_F(TalentsTest, AReshufflePriceFollowsTheGemsHeld) {
    Play("currency Coins 250 \n currency Gems 0 \n tap talentsButton \n tap buyButton \n wait 3");
    // Text() holds the colour markup as well as the words, so the red can be searched for in it.
    // The reference is kept across the visit to the shop, to see the same label change.
    const Label& price = *Find("reshuffleButton/label")->Get<Label>();
    const std::string red = "#FF0000";
    ASSERT_NE(price.Text().find(red), std::string::npos) << price.Text();
    Play("tap reshuffleButton \n until shop_panel \n currency Gems 100 \n key back \n until-gone shop_panel \n wait 1");
    EXPECT_EQ(price.Text().find(red), std::string::npos) << price.Text();
    Play("tap reshuffleButton \n wait 3 \n holds Gems 90");
}

TEST_F(TalentsTest, AFreeResetIsUsedUpAndItsRefundStopsAtTheCap) {
    Play("talents 3 \n currency Gems 0");
    EXPECT_FALSE(Talents().CanReset().Value());
    // Ten below 100000000000, so the refund overshoots and has to stop at that amount.
    Play("give OneFreeTalentsReset \n currency Coins 99999999990");
    ASSERT_TRUE(Talents().CanReset().Value());
    Talents().ResetTalents();
    // A new talent gives something to reset again, but the free reset is spent and there are no
    // gems, so CanReset stays false.
    Play("holds Coins 100000000000 \n talents 1");
    EXPECT_FALSE(Talents().CanReset().Value());
}

TEST_F(TalentsTest, AnOldTotalKeepsItsDamageAndHealthAndEndsWhenNothingHasRoom) {
    // The old total is turned into talents at the restart. Five levels are split between damage
    // and health, with the odd one going to damage: 3 and 2.
    Resolve<TalentsSavegame>().LegacyLevel = 5;
    Restart();
    EXPECT_EQ(LevelOf(StatType::WeaponDamage), 3);
    EXPECT_EQ(LevelOf(StatType::CharacterHealth), 2);
    EXPECT_EQ(Talents().Level().Value(), 5);

    // Far more than all talents can hold: the conversion fills them to the top and stops, and the
    // old total is marked as gone so that it is not converted again.
    Resolve<TalentsSavegame>().LegacyLevel = 5000;
    Restart();
    EXPECT_EQ(Talents().Level().Value(), Config().MaxTalentLevel);
    EXPECT_EQ(Saved().LegacyLevel(), TalentsSavegame::NoLegacyLevel);
}

TEST_F(TalentsTest, ALegacyResetMovesExcessLevelsAndRefundsThoseBeyondTheOldPath) {
    // Three levels above the top. The restart moves them to other talents, two to health and one
    // to damage, so none is lost.
    Saved().SetLevel(Talent(StatType::CharacterArmor), Talent(StatType::CharacterArmor).MaxLevel + 3);
    Play("give OneFreeLegacyTalentsReset \n currency Coins 0 \n restart");
    EXPECT_EQ(LevelOf(StatType::CharacterHealth), 2);
    EXPECT_EQ(LevelOf(StatType::WeaponDamage), 1);

    Play("tap talentsButton \n tap resetButton \n tap Old talents \n wait 1");
    // The total of 28 is cut to 20, and the eight levels beyond are paid back as the difference
    // between the refunds for 28 and for 20.
    EXPECT_EQ(Talents().Level().Value(), 20);
    Play(fmt::format("holds Coins {}", Config().GetRefundAmount(28) - Config().GetRefundAmount(20)));
    EXPECT_FALSE(Saved().LegacyReset().Value());
}

TEST_F(TalentsTest, TheStatsPanelListsOnlyWhatHasChanged) {
    Saved().SetLevel(Talent(StatType::CharacterArmor), 20);
    Saved().SetLevel(Talent(StatType::WeaponArea), 5);
    Play("tap talentsButton \n tap statsButton \n wait 1 \n expect 60 | 37.5%");
    EXPECT_FALSE(Shows("Evasion"));
}

TEST_F(GameTest, AScoreInChapterOneOpensTalentsBeforeTheirChapter) {
    Play("tap talentsButton \n wait 1");
    EXPECT_FALSE(Find("buyButton"));
    // A score in chapter one is enough to open the talents, but the screen shows it only after the
    // restart.
    Resolve<IProgressPersistence>().TrySetBestScoreForChapter(1, GameMode::Normal, 10);
    Play("restart \n tap talentsButton \n until buyButton");
}

TEST_F(GameTest, TheFirstTalentIsTaughtOnlyToAPlayerWhoCanPay) {
    const int chapter = Resolve<const FeatureUnlockConfig>().TalentsUnlockChapter;
    Play("currency Coins 0");
    Resolve<IProgressPersistence>().MarkNewFeatureAsSeen(chapter);
    Resolve<IProgressPersistence>().Normal().SetChapter(chapter);
    Restart();
    // The step follows the coins while the game runs: it is off with none, comes on when 900 are
    // given without a restart, and ends with the first pick, from whichever reel it comes.
    const ITutorialStep& step = Resolve<ITutorialModel>()[TutorialStepId::UpgradeTalent];
    EXPECT_FALSE(step.Active().Value());
    Play("give Coins 900");
    EXPECT_TRUE(step.Active().Value());
    Play("tap talentsButton \n tap buyButton \n wait 3 \n tap reel1/card8 \n wait 1");
    EXPECT_FALSE(step.Active().Value());
}

} // namespace

} // namespace brackwold
