/*
 * Checks the cheats of the heroes, the arena, the adventure, a run and the dungeon event through
 * the overlay's options. A test sets an option or presses it, then reads the result from the model
 * or the stored progress and, where an option shows the same value, from the overlay too. Cheats
 * that load the main scene make a new container and may replace the objects behind it, so tests
 * wait and then resolve what they read again. The dungeon event's tests share a fixture that opens
 * its category at a chapter where the event is present.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/i_weaponsmith_unlocked_provider.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/i_backend_model.h"
#include "game/powerups/weapon_id.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/player_hero_view.h"
#include "tests/game/devtools/overlay_test.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

class ModeCheatsTest : public OverlayTest {
protected:
    void Set(const std::string& category, const std::string& label, CheatValue value) {
        CheatOption* option = Option(category, label);
        // A failure here ends only this helper, not the test that called it; it keeps the missing
        // option from being used.
        ASSERT_NE(option, nullptr) << "no " << label << " in " << category;
        option->Set(value);
    }
    /// Presses an option that loads the main scene again, and waits for the new scene.
    void RunAndReload(const std::string& category, const std::string& label) {
        Run(category, label);
        Play("wait 1");
    }
};

TEST_F(ModeCheatsTest, HeroesReachTheirFinalLevelsForNothingAndTheirShardsAreEditable) {
    Open("Heroes");
    const auto& heroes = Resolve<IHeroFeatureModel>().Heroes();
    // Two heroes are needed: one to raise, and one to show that the others stay as they were.
    ASSERT_GE(heroes.Count(), 2u);
    const IHeroModel& first = *heroes.GetItem(0).second;
    const IHeroModel& second = *heroes.GetItem(1).second;
    const auto& promotion = Resolve<const HeroPromotionConfig>();
    // A hero counts as finished only when every core skill, the level, the rank and the promotion
    // level have all reached their final values.
    const auto maxedOut = [&](const IHeroModel& hero) {
        bool skills = true;
        for (const IHeroCoreSkillModel* skill : hero.CoreSkills())
            skills = skills && hero.GetSkillLevel(skill->UnlockLevel()).Value() == promotion.MaxSkillLevel();
        return skills && hero.Level().Value() == promotion.MaxFinalHeroLevel() &&
               hero.Rank().Value() == promotion.MaxFinalRank() &&
               hero.PromotionLevel().Value() == promotion.MaxFinalPromotionLevel();
    };
    // Remembered so that the end of the levelling can show that no coins were spent.
    const std::int64_t coins = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value();

    // The hero is chosen by the number of his id, which is what the option holds.
    Set("Heroes", "HeroId", CheatValue(static_cast<std::int64_t>(second.Id())));
    Run("Heroes", "MaxLevelSelectedHero");
    EXPECT_TRUE(maxedOut(second));
    EXPECT_TRUE(second.IsMaxFinalLevel());
    // Only the chosen hero may have moved so far.
    EXPECT_FALSE(maxedOut(first));
    Run("Heroes", "MaxLevelAllHeroes");
    for (const auto& [id, hero] : heroes)
        EXPECT_TRUE(maxedOut(*hero)) << EnumName(id);
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(), coins);

    // One number for each hero, which follows the hero's shards however they change.
    const std::string name(EnumName(first.Id()));
    const std::int64_t shards = first.Shards().Value();
    Run("Heroes", "AddShardsForEveryHero");
    Run("Heroes", "AddShardsForEveryHero");
    // Each press gives every hero 1000 shards, so two presses give 2000.
    EXPECT_EQ(first.Shards().Value(), shards + 2000);
    EXPECT_EQ(Value<std::int64_t>("Heroes", name), shards + 2000);
    // The option works both ways: writing 5 into it replaces the hero's shards, not adds to them.
    Set("Heroes", name, CheatValue(std::int64_t{5}));
    EXPECT_EQ(first.Shards().Value(), 5);
    Run("Heroes", "RemoveAllShards");
    for (const auto& [id, hero] : heroes)
        EXPECT_EQ(hero->Shards().Value(), 0) << EnumName(id);
    EXPECT_EQ(Value<std::int64_t>("Heroes", name), 0);
}

TEST_F(ModeCheatsTest, ArenaAndAdventureSwitchesAreSharedWithTheShortcuts) {
    Play("chapter 18");
    // The switch is set in the shortcuts and read back below in the model and in each mode's own
    // category, so all three must share one state.
    Set("__MostUsed", "ArenaQuickProgress", CheatValue(true));
    Set("__MostUsed", "AdventureQuickProgress", CheatValue(true));
    EXPECT_TRUE(Resolve<IArenaFeatureModel>().QuickProgressEnabled());
    EXPECT_TRUE(Resolve<IAdventureModel>().QuickProgressEnabled());
    Open("Arena");
    Open("Adventure");
    EXPECT_TRUE(Value<bool>("Arena", "QuickProgressEnabled"));
    EXPECT_TRUE(Value<bool>("Adventure", "QuickProgressEnabled"));

    // Every weapon's forge stays open over the main scene that the switch loads, and the new switch says so.
    Set("Arena", "UnlockAllEvolutions", CheatValue(true));
    Play("wait 1");
    EXPECT_TRUE(Value<bool>("Arena", "UnlockAllEvolutions"));
    EXPECT_EQ(Resolve<IWeaponsmithUnlockedProvider>().UnlockedWeapons().size(), EnumValues<WeaponId>().size());

    // There is no current arena for a while after the scene loads, and progress can only be stored
    // against its id.
    WaitUntil([this] { return Resolve<IArenaFeatureModel>().CurrentArena() != nullptr; }, "the arena");
    auto& arena = Resolve<IArenaPersistence>();
    // Gives the clearing something to clear; without it the 0 expected below would prove nothing.
    arena.UpdateProgress(Resolve<IArenaFeatureModel>().ArenaId(), 1);
    RunAndReload("__MostUsed", "ArenaClearProgress");
    // Resolved again rather than read through the reference above, which was taken before the
    // scene was loaded anew.
    EXPECT_EQ(Resolve<IArenaPersistence>().Progress().Value(), 0);

    auto& adventure = Resolve<IAdventurePersistence>();
    adventure.UpdateProgress({4, 0}, 2, adventure.AdventureId().Value(), true);
    RunAndReload("__MostUsed", "AdventureClearProgress");
    // Cleared progress is a list with a single 0, not an empty list.
    EXPECT_EQ(Resolve<IAdventurePersistence>().Progress().Items(), std::vector{0});
}

TEST_F(ModeCheatsTest, ARunsEnemiesFreezeAndItsTextsGoQuiet) {
    Play("run \n wait 8");
    Open("GamePlay");
    // A copy of the list, so that the enemies checked are those present when the freeze was
    // pressed, and not ones that spawn later.
    const std::vector<SpawnedEnemy> enemies = Resolve<IEnemySpawner>().SpawnedEnemies();
    // With no enemies the loop below would pass without checking anything.
    ASSERT_FALSE(enemies.empty());
    Run("GamePlay", "FreezeAllEnemies");
    for (const SpawnedEnemy& enemy : enemies)
        EXPECT_TRUE(enemy.Model->IsFrozen());

    // Switched off, neither the hits' damage numbers nor any other text shows.
    const auto shownTexts = [this] {
        // The texts are looked for under the parent of the hero's node, and only active ones are
        // counted, so views that are merely kept in the tree do not matter.
        const auto views = Resolve<PlayerHeroView>().GetNode().Parent()->GetAllInChildren<FloatingTextView>();
        return std::ranges::count_if(views, &FloatingTextView::IsActive);
    };
    Set("GamePlay", "FloatingTextEnabled", CheatValue(false));
    // Counted after the switch, so texts already on the screen are part of the base. No frame is
    // played between the counts, so a hit cannot disturb them.
    const auto before = shownTexts();
    Resolve<IFloatingTextSpawner>().Spawn({}, "1", {}, 1);
    EXPECT_EQ(shownTexts(), before);
    Set("GamePlay", "FloatingTextEnabled", CheatValue(true));
    Resolve<IFloatingTextSpawner>().Spawn({}, "1", {}, 1);
    // The same call now adds exactly one text, which shows that it was the switch that held back
    // the first.
    EXPECT_EQ(shownTexts(), before + 1);
}

class LeagueEventCheatsTest : public ModeCheatsTest {
protected:
    void SetUp() override {
        // The event's category is opened only once the chapter's scene has settled.
        Play("chapter 6 \n wait 2");
        Open("Dungeon Event");
    }
    // Resolved at each call, because the league cheats load the main scene between two reads.
    ITimeLimitedEventPersistence& Event() const { return Resolve<ITimeLimitedEventPersistence>(); }
    int League() const { return Event().CurrentLeague().Value(); }
};

TEST_F(LeagueEventCheatsTest, LeaguesMoveFromTheStoredOneAndReopenTheWelcome) {
    Event().SetLeague(3);
    Event().SetWelcomeMessageShown(true);
    // The option's 7 differs from the stored 3 on purpose: a promotion must lead to 4, not to 8.
    Set("Dungeon Event", "CurrentLeague", CheatValue(std::int64_t{7}));
    RunAndReload("Dungeon Event", "PromoteLeague");
    EXPECT_EQ(League(), 4);
    // A change of league makes the welcome message due again.
    EXPECT_FALSE(Event().WelcomeMessageShown());
    RunAndReload("Dungeon Event", "DemoteLeague");
    EXPECT_EQ(League(), 3);
    RunAndReload("__MostUsed", "PromoteDungeon");
    EXPECT_EQ(League(), 4);
    // The new container starts from the stored league.
    EXPECT_EQ(Value<std::int64_t>("Dungeon Event", "CurrentLeague"), 4);
    // The 7 has to be set again, because each reload made a new container that shows the stored
    // league. SetLeague, unlike the promotion, takes the option's value.
    Set("Dungeon Event", "CurrentLeague", CheatValue(std::int64_t{7}));
    RunAndReload("Dungeon Event", "SetLeague");
    EXPECT_EQ(League(), 7);
}

TEST_F(LeagueEventCheatsTest, ALocalEventReplacesTheServersFromTheChosenDay) {
    // The device's clock stands on Wednesday 10 June, which the start shows while no event is stored; the server's
    // event, which began on the Monday, is taken up when the local event is switched.
    EXPECT_EQ(Value<std::string>("Dungeon Event", "StartDate"), "10/06/2026");
    // Setting the switch makes the shown start follow the server's event, from the 10th to Monday
    // the 8th.
    Set("Dungeon Event", "UseLocalDto", CheatValue(false));
    EXPECT_EQ(Value<std::string>("Dungeon Event", "StartDate"), "08/06/2026");
    // Two days forward and one back: 8 + 2 - 1 = 9 June.
    Run("Dungeon Event", ">");
    Run("Dungeon Event", ">");
    Run("Dungeon Event", "<");
    // The days are only shown until the event is set up.
    EXPECT_EQ(Value<std::string>("Dungeon Event", "StartDate"), "09/06/2026");
    EXPECT_EQ(Event().StartDateUtc().Value(), DateTimeOffset(2026, 6, 8));
    Set("Dungeon Event", "Duration", CheatValue(std::int64_t{5}));
    Run("Dungeon Event", "SetupLocalEvent");
    // Setting up the local event turns the switch on by itself.
    EXPECT_TRUE(Value<bool>("Dungeon Event", "UseLocalDto"));
    Play("wait 2");
    EXPECT_EQ(Event().StartDateUtc().Value(), DateTimeOffset(2026, 6, 9));
    // The end is the start plus the chosen duration: 9 + 5 = 14 June.
    EXPECT_EQ(Event().EndDateUtc().Value(), DateTimeOffset(2026, 6, 14));

    // Off again, the server's event comes back with its next answer.
    Set("Dungeon Event", "UseLocalDto", CheatValue(false));
    EXPECT_FALSE(Resolve<ICheatBackendModel>().UseLocalDto());
}

TEST_F(LeagueEventCheatsTest, TheSummaryIsShownForTheEventOfTheDayAndLeague) {
    // The event's id is its day and league, the league with two digits; with the local event, the chosen ones.
    const auto collected = [this](int eventId) { return Event().EventsRewardsCollected().GetValueOrDefault(eventId); };
    Event().SetLeague(3);
    Run("Dungeon Event", "ShowEventSummary");
    // Without a local event the stored league counts: 8 June 2026 and league 3 make 20260608
    // followed by 03.
    EXPECT_EQ(collected(2026060803), 4);
    Set("Dungeon Event", "UseLocalDto", CheatValue(false));
    // From here on the league comes from the option, while the day stays the 8th, since no arrow
    // was pressed.
    Run("Dungeon Event", "SetupLocalEvent");
    // One league of two digits and one of a single digit, which needs its leading zero: 5 becomes
    // 05.
    for (const auto& [league, eventId] : {std::pair{12, 2026060812}, std::pair{5, 2026060805}}) {
        Set("Dungeon Event", "CurrentLeague", CheatValue(std::int64_t{league}));
        Run("Dungeon Event", "ShowEventSummary");
        EXPECT_EQ(collected(eventId), 4) << league;
    }
    // A league of three digits makes an id beyond what the event's ids hold: nothing is stored.
    const std::size_t before = Event().EventsRewardsCollected().Count();
    Set("Dungeon Event", "CurrentLeague", CheatValue(std::int64_t{123}));
    Run("Dungeon Event", "ShowEventSummary");
    EXPECT_EQ(Event().EventsRewardsCollected().Count(), before);
}

} // namespace
} // namespace brackwold
