#include "base/random/random.h"
#include "game/economy/item_catalog.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_config.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

AreaConfig ThreeAreasAndAnEmptyOne() {
    AreaConfig config;
    for (const auto& [type, chapters] :
         {std::pair{AreaType::Forest, 10}, {AreaType::Farm, 0}, {AreaType::Desert, 10}, {AreaType::Ice, 5}}) {
        config.AreaList.emplace_back().Type = type;
        config.AreaList.back().ChaptersInArea = chapters;
    }
    return config;
}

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
    EXPECT_EQ(areas.GetNextArea(AreaType::Ship), AreaType::Forest);
    EXPECT_EQ(areas.GetPreviousArea(AreaType::Ice), AreaType::Desert);
    EXPECT_EQ(areas.GetPreviousArea(AreaType::Forest), AreaType::Forest);
}

TEST(DropRatesTest, DrawsInProportionToTheWeights) {
    const EnemyDropRateSettings drops{
        {{EnemyDropItemType::Chest, 0}, {EnemyDropItemType::XpSmall, 3}, {EnemyDropItemType::CoinOne, 1}}, {}};
    Random random(1);
    std::map<EnemyDropItemType, int> counts;
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[drops.TryGetRandomDrop(random)->ItemType];
    EXPECT_EQ(counts[EnemyDropItemType::Chest], 0);
    EXPECT_NEAR(counts[EnemyDropItemType::CoinOne], 1000, 100);
    EXPECT_EQ(EnemyDropRateSettings::Empty().TryGetRandomDrop(random), nullptr);
}

using CampaignTest = GameTest;

TEST_F(CampaignTest, EachChapterIsHarderAndPaysMoreThanTheOneBefore) {
    const auto& chapters = Resolve<const ChapterConfig>();
    const int coins = Resolve<const ItemCatalog>().GetCurrencyId(CurrencyType::Coins);
    for (int number = 2; number <= 10; ++number) {
        const ChapterData& before = chapters.GetChapterData(number - 1, GameMode::Normal);
        const ChapterData& chapter = chapters.GetChapterData(number, GameMode::Normal);
        EXPECT_GT(chapter.EnemyHealthFactor, before.EnemyHealthFactor);
        EXPECT_GT(chapter.GetDirectAmountId(coins), before.GetDirectAmountId(coins));
        EXPECT_GT(chapters.GetChapterData(number, GameMode::Hard).EnemyHealthFactor, chapter.EnemyHealthFactor);
        EXPECT_GT(chapter.LevelConfig->BonusWaveConfig->MaxHpScale, chapter.EnemyHealthFactor);
    }
}

TEST_F(CampaignTest, ClampsChaptersAndKnowsOnlyTheTutorialInOtherModes) {
    const auto& chapters = Resolve<const ChapterConfig>();
    const int last = Resolve<const AreaConfig>().LastChapter();
    EXPECT_EQ(&chapters.GetChapterData(last + 5, GameMode::Hard), &chapters.GetChapterData(last, GameMode::Hard));
    EXPECT_EQ(&chapters.GetChapterData(0, GameMode::Dungeon), &chapters.TutorialChapter());
    EXPECT_THROW(chapters.GetChapterData(3, GameMode::Dungeon), std::out_of_range);
}

} // namespace

} // namespace brackwold
