/*
 * Presses the main screen's cheats for chapters, heroes, enemies, talents, quests and jewels, and
 * checks what they change in the game's models. Some of them load the main scene again, so the
 * tests wait after those and resolve the models afresh. Where a cheat can be pressed twice or at
 * the end of its range, the tests do that too and expect it to hold its limits.
 */
#include "game/enemies/enemy_collection_config.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/i_quest_model.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "tests/game/devtools/overlay_test.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

class MainScreenCheatsTest : public OverlayTest {
protected:
    // Resolved at each call, since a chapter cheat loads the scene again between setting the
    // chapter and reading it.
    IChapterProgressPersistence& Normal() { return Resolve<IProgressPersistence>().Normal(); }

    /// Presses a chapter cheat from the given chapter, and waits for the main scene that it loads again.
    int ChapterAfter(const std::string& label, int chapter) {
        // Setting the chapter first makes each case independent of where the one before it ended.
        Normal().SetChapter(chapter);
        Run("MainScreen", label);
        Play("wait 1");
        return Normal().CurrentChapter().Value();
    }
};

TEST_F(MainScreenCheatsTest, ChapterCheatsStepAndJumpAreasWithinTheCampaign) {
    Open("MainScreen");
    const int count = Resolve<const AreaConfig>().LastChapter();
    // The jumps below land as far as chapter 21, which must lie well within the campaign.
    ASSERT_GE(count, 30);
    // A jump to an area counts the one-time rewards of every chapter below it as collected.
    EXPECT_EQ(ChapterAfter("NextArea", 1), 11);
    for (int chapter = 1; chapter <= 10; ++chapter)
        EXPECT_TRUE(Normal().IsOneTimeRewardCollectedInChapter(chapter)) << chapter;
    EXPECT_FALSE(Normal().IsOneTimeRewardCollectedInChapter(11));

    struct Case {
        const char* Label;
        int From;
        int To;
    };
    // The jump goes to one past the next multiple of ten above the chapter: 19 gives 20 + 1 = 21,
    // and 10 gives 21 as well, not 11. The highest chapter allowed is one past the last, where a
    // further step stays put.
    for (const Case& step :
         {Case{"NextChapter", 4, 5}, Case{"NextChapter", count, count + 1}, Case{"NextChapter", count + 1, count + 1},
          Case{"NextArea", 10, 21}, Case{"NextArea", 19, 21}, Case{"NextArea", count, count + 1}})
        EXPECT_EQ(ChapterAfter(step.Label, step.From), step.To) << step.Label << " from " << step.From;
}

TEST_F(MainScreenCheatsTest, TheShortcutsUnlockEveryHeroAndDiscoverEveryEnemy) {
    Run("__MostUsed", "UnlockAllHeroes");
    for (const auto& [id, hero] : Resolve<IHeroFeatureModel>().Heroes())
        EXPECT_TRUE(hero->IsUnlocked().Value()) << EnumName(id);
    // Pressing it again finds every hero unlocked, and unlocks none twice.
    Run("__MostUsed", "UnlockAllHeroes");

    auto& collection = Resolve<ICollectionPersistence>();
    const auto& enemies = Resolve<const EnemyCollectionConfig>();
    const EnemyNormalType first = enemies.EnemiesById.GetItem(0).first;
    // One enemy is discovered beforehand, to see what the cheat does with a count that is not
    // zero.
    collection.GetEnemy(first).IncrementCount();
    Run("__MostUsed", "SetAllEnemiesDiscovered");
    Play("wait 1");
    auto& after = Resolve<ICollectionPersistence>();
    // The cheat adds one to every count, so the enemy that already had 1 now has 2; the loops
    // below need only ask for at least 1.
    EXPECT_EQ(after.GetEnemy(first).Count(), 2);
    for (const auto& [type, enemy] : enemies.EnemiesById)
        EXPECT_GE(after.GetEnemy(type).Count(), 1) << EnumName(type);
    for (const auto& [type, boss] : enemies.BossesByType)
        EXPECT_GE(after.GetBoss(type).Count(), 1) << EnumName(type);
}

TEST_F(MainScreenCheatsTest, TalentsAndQuestsComeForNothing) {
    Play("chapter 12");
    Open("MainScreen");
    auto& talents = Resolve<ITalentsModel>();
    // Taken as a number before the press, since the level itself changes with it.
    const int before = talents.Level().Value();
    Run("MainScreen", "QuickTalentUpgrade");
    EXPECT_EQ(talents.Level().Value(), before + 1);
    Run("MainScreen", "MaxOutTalents");
    Play("wait 1");
    // The model is resolved again after the wait, because the scene has been loaded anew.
    EXPECT_TRUE(Resolve<ITalentsModel>().IsMaxLevel());

    // The main scene's new container opens as the last one was left.
    const auto& daily = Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Daily).Quests();
    ASSERT_FALSE(daily.empty());
    // Each press completes one quest, so as many presses as there are quests must finish them all.
    for (std::size_t done = 0; done < daily.size(); ++done)
        Run("Quests", "CompleteNextDailyQuest");
    for (const QuestPtr& quest : daily)
        EXPECT_TRUE(quest->IsCompleted().Value());
    // With every quest done there is nothing to complete; a new batch starts them over.
    Run("Quests", "CompleteNextDailyQuest");
    Run("Quests", "SpawnNewDailyQuests");
    // The quests are asked for again instead of going through the list above, so that it is the
    // new batch that is checked.
    for (const QuestPtr& quest : Resolve<IQuestsPoolModel>().QuestsOf(QuestType::Daily).Quests())
        EXPECT_FALSE(quest->IsCompleted().Value());
}

TEST_F(MainScreenCheatsTest, JewelCheatsFillTheInventoryToKnownCounts) {
    Open("MainScreen");
    const auto& jewels = Resolve<IJewelsModel>();
    // The number of kinds comes from the configuration, so the sums below hold when kinds are
    // added.
    const int kinds = static_cast<int>(Resolve<const JewelsConfig>().Jewels.size());
    Run("Jewels", "GetAllJewelTypes");
    // One jewel of each kind at each level.
    EXPECT_EQ(Value<std::int64_t>("Jewels", "JewelsCount"), kinds * JewelsConfig::MaxJewelLevel);
    Run("Jewels", "AddJewelsForPredictableTest");
    // Exactly 30, although the inventory was full of other jewels: this cheat replaces what is
    // there.
    EXPECT_EQ(jewels.Inventory().Count(), 30);
    Option("Jewels", "PairAmount")->Set(CheatValue(std::int64_t{3}));
    Run("Jewels", "AddNPairOfRandomJewelsToMerge");
    // Three pairs of each kind are six jewels, added on top of the 30. With 4 kinds that would be
    // 30 + 24 = 54.
    EXPECT_EQ(jewels.Inventory().Count(), 30 + 6 * kinds);
    Run("Jewels", "RemoveAllJewels");
    EXPECT_EQ(jewels.Inventory().Count(), 0);
}

} // namespace
} // namespace brackwold
