/*
 * Checks the numbering of chapters and the weighted drops on small hand-built data, then the
 * campaign itself in the launched game. The campaign tests resolve the game's own configs, and
 * several walk from the first chapter to the last, so they judge the tuned content as much as the
 * code. A change of balance alone can therefore fail them. One test instead generates chapters
 * from altered copies of the rules, to isolate what an area's factors do.
 */
#include "base/random/random.h"
#include "game/economy/item_catalog.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/campaign_rules.h"
#include "game/meta/chapters/chapter_config.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

// Forest gets chapters 1 to 10, Desert 11 to 20 and Ice 21 to 25. Farm sits between them without a
// chapter, and Ship is not listed, so that the tests can ask about both kinds of gap.
AreaConfig ThreeAreasAndAnEmptyOne() {
    AreaConfig config;
    for (const auto& [type, chapters] :
         {std::pair{AreaType::Forest, 10}, {AreaType::Farm, 0}, {AreaType::Desert, 10}, {AreaType::Ice, 5}}) {
        config.AreaList.emplace_back().Type = type;
        config.AreaList.back().ChaptersInArea = chapters;
    }
    return config;
}

// Chapter 11 is the first of Desert, because Forest's ten and Farm's none come before it, and its
// next goal is 21, where Ice begins. Chapter 25 has no area after it, so its goal is itself.
// Chapter 30 lies past the end: it still belongs to Ice, but keeps 30 as its number there and is
// not a last chapter.
TEST(AreaConfigTest, NumbersChaptersAcrossAreas) {
    const AreaConfig areas = ThreeAreasAndAnEmptyOne();
    const struct {
        int Chapter;
        AreaType Area;
        int NumberInArea;
        bool IsLast;
        int NextGoal;
    } cases[] = {{0, AreaType::Forest, 0, false, 11},
                 {10, AreaType::Forest, 10, true, 11},
                 {11, AreaType::Desert, 1, false, 21},
                 {25, AreaType::Ice, 5, true, 25},
                 {30, AreaType::Ice, 30, false, 25}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Chapter);
        EXPECT_EQ(areas.GetAreaType(each.Chapter), each.Area);
        EXPECT_EQ(areas.GetChapterNumberInArea(each.Chapter), each.NumberInArea);
        EXPECT_EQ(areas.LastChapterOfArea(each.Chapter), each.IsLast);
        EXPECT_EQ(areas.GetNextAreaFirstChapterOrLastChapterCurrentArea(each.Chapter), each.NextGoal);
    }
}

TEST(AreaConfigTest, NeighboursSkipEmptyAreasAndStopAtTheEnds) {
    const AreaConfig areas = ThreeAreasAndAnEmptyOne();
    EXPECT_EQ(areas.GetNextArea(AreaType::Forest), AreaType::Desert);
    EXPECT_EQ(areas.GetNextArea(AreaType::Ice), AreaType::Ice);
    // An area that is not in the list leads to the first one, whereas the last area, which has no
    // successor, leads to itself.
    EXPECT_EQ(areas.GetNextArea(AreaType::Ship), AreaType::Forest);
    EXPECT_EQ(areas.GetPreviousArea(AreaType::Ice), AreaType::Desert);
    EXPECT_EQ(areas.GetPreviousArea(AreaType::Forest), AreaType::Forest);
}

TEST(DropRatesTest, DrawsInProportionToTheWeights) {
    const EnemyDropRateSettings drops{
        {{EnemyDropItemType::Chest, 0}, {EnemyDropItemType::XpSmall, 3}, {EnemyDropItemType::CoinOne, 1}}, {}};
    // The fixed seed makes the draws the same on each run. With weights 0, 3 and 1, a coin is due
    // in a quarter of the 4000 draws, so about 1000; the standard deviation is about 27, which
    // leaves the tolerance of 100 ample.
    Random random(1);
    std::map<EnemyDropItemType, int> counts;
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[drops.TryGetRandomDrop(random)->ItemType];
    // Reading a kind that was never drawn adds it to the map with a count of 0, which is the value
    // wanted here.
    EXPECT_EQ(counts[EnemyDropItemType::Chest], 0);
    EXPECT_NEAR(counts[EnemyDropItemType::CoinOne], 1000, 100);
    // Settings without drops give a null pointer. The loop above can dereference its result
    // because its weights add up to more than 0.
    EXPECT_EQ(EnemyDropRateSettings::Empty().TryGetRandomDrop(random), nullptr);
}

using CampaignTest = GameTest;

// An area's climax is tuned on its own; past it, the climb goes on from the chapters before it.
TEST_F(CampaignTest, EachChapterIsHarderAndPaysMoreThanTheOneBefore) {
    const auto& chapters = Resolve<const ChapterConfig>();
    const auto& areas = Resolve<const AreaConfig>();
    const auto& tuned = Resolve<const CampaignRules>().Normal.Areas;
    const int coins = Resolve<const ItemCatalog>().GetCurrencyId(CurrencyType::Coins);
    // The last chapter that counts for the climb in health. The pointer outlives many later calls
    // of GetChapterData, so the config has to keep the chapters it has handed out.
    const ChapterData* climbing = &chapters.GetChapterData(1, GameMode::Normal);
    for (int number = 2; number <= areas.LastChapter(); ++number) {
        const ChapterData& before = chapters.GetChapterData(number - 1, GameMode::Normal);
        const ChapterData& chapter = chapters.GetChapterData(number, GameMode::Normal);
        // A climax whose Finale is not 1 is neither compared nor remembered. If chapter 10 is such
        // a climax, chapter 11 is measured against chapter 9. Coins are compared with the chapter
        // directly before in either case, as are the hard mode and the bonus wave with the chapter
        // itself.
        if (!areas.LastChapterOfArea(number) || tuned.GetValueOrDefault(areas.GetAreaType(number)).Finale == 1) {
            EXPECT_GT(chapter.EnemyHealthFactor, climbing->EnemyHealthFactor) << "chapter " << number;
            climbing = &chapter;
        }
        EXPECT_GT(chapter.GetDirectAmountId(coins), before.GetDirectAmountId(coins));
        EXPECT_GT(chapters.GetChapterData(number, GameMode::Hard).EnemyHealthFactor, chapter.EnemyHealthFactor);
        EXPECT_GT(chapter.LevelConfig->BonusWaveConfig->MaxHpScale, chapter.EnemyHealthFactor);
    }
}

// Both sets of rules are copies, so the running game's rules stay as they are. One has no tuned
// area and the other only Forest, so any difference between the chapters generated from them comes
// from Forest's two factors.
TEST_F(CampaignTest, AnAreasFactorsAreOnItsNormalChaptersAndItsClimaxIsTheLast) {
    CampaignRules rules = Resolve<const CampaignRules>();
    rules.Normal.Areas.Clear();
    CampaignRules forest = rules;
    forest.Normal.Areas.Add(AreaType::Forest, {.Chapters = 1.5f, .Finale = 2});
    const auto& areas = Resolve<const AreaConfig>();
    const int last = areas.GetGlobalChapterNumberFromChapterNumberInArea(AreaType::Forest, 10);
    // The expected factors depend on this being Forest's climax, so the test stops here if it is
    // not.
    ASSERT_TRUE(areas.LastChapterOfArea(last));
    // The chapter before the climax gets 1.5, the climax 1.5 * 2 = 3, and the next chapter,
    // already in another area, 1. On hard each of them is expected to stay as it was. Health,
    // damage and the bonus wave's health scale follow the factor, while movement speed does not.
    for (const auto& [number, factor] : {std::pair{last - 1, 1.5f}, {last, 3.0f}, {last + 1, 1.0f}}) {
        for (const bool hard : {false, true}) {
            const ChapterData plain = GenerateChapter(rules, areas, number, hard);
            const ChapterData tuned = GenerateChapter(forest, areas, number, hard);
            const float expected = hard ? 1 : factor;
            EXPECT_FLOAT_EQ(tuned.EnemyHealthFactor, plain.EnemyHealthFactor * expected) << number << hard;
            EXPECT_FLOAT_EQ(tuned.EnemyDamageFactor, plain.EnemyDamageFactor * expected) << number << hard;
            EXPECT_FLOAT_EQ(tuned.EnemyMovementSpeedFactor, plain.EnemyMovementSpeedFactor);
            EXPECT_FLOAT_EQ(tuned.LevelConfig->BonusWaveConfig->MaxHpScale,
                            plain.LevelConfig->BonusWaveConfig->MaxHpScale * expected);
        }
    }
}

TEST_F(CampaignTest, TheToughestEnemyOfTheLastHardChapterHasHealthThatFitsAnInteger) {
    const auto& chapters = Resolve<const ChapterConfig>();
    const ChapterData& last = chapters.GetChapterData(Resolve<const AreaConfig>().LastChapter(), GameMode::Hard);
    // The bonus wave has a scale of its own, so the larger of it and the last chapter's steepest
    // ordinary wave decides. The product is computed as a double, which can hold a value past the
    // integer's limit and so show the excess.
    const double factor = std::max(last.EnemyHealthFactor * std::ranges::max(chapters.DefaultEnemyHealthScalingPerWave),
                                   last.LevelConfig->BonusWaveConfig->MaxHpScale);
    for (const auto& [kind, enemy] : Resolve<const EnemyCollectionConfig>().EnemiesById)
        EXPECT_LT(enemy.Stats.HitPoints * factor, std::numeric_limits<int>::max()) << enemy.Name();
}

// Goes through every subwave, since the share has to hold in each crowd and not just on average.
TEST_F(CampaignTest, KindsThatShootOrExplodeAreNeverMoreThanATenthOfACrowd) {
    const auto& catalogue = Resolve<const EnemyCollectionConfig>();
    for (int number = 1; number <= Resolve<const AreaConfig>().LastChapter(); ++number) {
        const ChapterData& chapter = Resolve<const ChapterConfig>().GetChapterData(number, GameMode::Normal);
        for (const LevelWaveData& wave : chapter.LevelConfig->LevelWaves) {
            for (const EnemySubWaveData& subWave : wave.SubWaves) {
                int total = 0;
                int specialists = 0;
                for (const auto& [kind, weight] : subWave.Enemies) {
                    const CollectionEnemyData& enemy = catalogue.Enemy(kind);
                    total += weight;
                    // Elites of these kinds add to the total but not to the specialists.
                    if (!enemy.IsElite && (enemy.AttackType == EnemyAttackType::ChargedShotLine ||
                                           enemy.AttackType == EnemyAttackType::SelfDestruct))
                        specialists += weight;
                }
                // Multiplying instead of dividing keeps the comparison in whole numbers and lets
                // an empty subwave pass as 0 against 0. A crowd with a total weight of 50 may have
                // specialists of weight 5, but not 6.
                ASSERT_LE(specialists * 10, total) << "chapter " << number;
            }
        }
    }
}

TEST_F(CampaignTest, ClampsChaptersAndKnowsOnlyTheTutorialInOtherModes) {
    const auto& chapters = Resolve<const ChapterConfig>();
    const int last = Resolve<const AreaConfig>().LastChapter();
    // Compares addresses: a number past the end must give the very same chapter object, not an
    // equal copy. The dungeon's chapter 0 is likewise the tutorial's own object, and any other
    // number tried there throws.
    EXPECT_EQ(&chapters.GetChapterData(last + 5, GameMode::Hard), &chapters.GetChapterData(last, GameMode::Hard));
    EXPECT_EQ(&chapters.GetChapterData(0, GameMode::Dungeon), &chapters.TutorialChapter());
    EXPECT_THROW(chapters.GetChapterData(3, GameMode::Dungeon), std::out_of_range);
}

} // namespace

} // namespace brackwold
