/*
 * Drives the collection of a launched game from several sides: chapter progress, kills in a run,
 * changes to the stored records, and taps on the armory's tiles. The records hold the counts, and
 * the model answers from them what is discovered, which bonus applies and what can be collected.
 * Rewards are collected through the model, which throws when nothing is left to take. Tests that
 * restart the game check that the records were saved.
 */
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/economy/i_transaction_processor.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/enemy_appearance_config.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/collection/panels/armory_item_info_panel.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/tome_data.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/pickups/breakable_item_type.h"
#include "playtest/core/scenes.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

constexpr EnemyNormalType Goblin = EnemyNormalType::Goblin1;

// The accessors resolve their object at each call, so a test can go on using them after a restart
// without holding a reference from the previous launch.
class CollectionTest : public GameTest {
protected:
    ICollectionModel& Model() { return Resolve<ICollectionModel>(); }
    ICollectionPersistence& Records() { return Resolve<ICollectionPersistence>(); }
    bool IsDiscovered(WeaponId weaponId) { return Model().IsDiscoveredByWeaponId().GetValue(weaponId)->Value(); }

    // Spawns a goblin that drops nothing and deals it 1e6 damage, far beyond its health, so one
    // hit kills. The hit names the ice wand whatever its source is, which lets a test tell whether
    // the source or the weapon's id decides who is credited. The game then steps once, before the
    // test looks at any count.
    void KillGoblin(DamageSourceType source) {
        const EnemySettings& kind = Resolve<const EnemyCollectionConfig>().Enemy(Goblin);
        Resolve<IEnemySpawner>()
            .SpawnEnemy({5, 0}, kind, EnemyDropRateSettings::Empty())
            .Model()
            .Hit({.Source = source, .WeaponId = WeaponId::IceWand, .Damage = 1e6f});
        Step();
    }
};

// Standing at the configured chapter is not enough for the tome: it opens when progress moves past
// that chapter.
TEST_F(CollectionTest, UnlocksByChapterAndByHeroAndDiscoversEvolutionsByPicking) {
    const int chapter = Resolve<const PowerUpsConfig>().TomeToUnlockChapter.GetValue(TomeId::Evasion);
    Resolve<IProgressPersistence>().Normal().SetChapter(chapter);
    EXPECT_FALSE(Records().GetTome(TomeId::Evasion).Unlocked().Value());
    Resolve<IProgressPersistence>().Normal().IncrementCurrentChapter();
    EXPECT_TRUE(Records().GetTome(TomeId::Evasion).Unlocked().Value());

    EXPECT_TRUE(IsDiscovered(WeaponId::IceWand));
    EXPECT_TRUE(Records().GetWeapon(WeaponId::ArcaneWand).Unlocked().Value());
    EXPECT_FALSE(IsDiscovered(WeaponId::EvolutionIceWand));
    // Raising the stored pick count stands in for picking the evolution in a run; the model shows
    // the discovery at once, without a restart.
    Records().GetWeapon(WeaponId::EvolutionIceWand).TimesPicked().Set(1);
    EXPECT_TRUE(IsDiscovered(WeaponId::EvolutionIceWand));
}

TEST_F(CollectionTest, CountsKillsOutsidePlaygroundsAndKeepsThem) {
    EnterPlayground(*this);
    KillGoblin(DamageSourceType::WeaponPrimary);
    EnterScene(*this, SceneIndex::Main);
    StartRun(*this);
    KillGoblin(DamageSourceType::WeaponPrimary);
    KillGoblin(DamageSourceType::Shockwave);
    Restart();

    // Of the three kills, the playground's is left out, which leaves two for the goblin. The ice
    // wand gets only one of them, since the shockwave's kill is not credited to the weapon even
    // though the hit named it.
    EXPECT_EQ(Records().GetEnemy(Goblin).Count(), 2);
    EXPECT_EQ(Records().GetWeapon(WeaponId::IceWand).TotalKills(), 1);
    EXPECT_TRUE(Model().BestiaryNotificationVisible().Value());
}

// Three payouts are due: two bounty tiers and the goblin's discovery. Each further attempt must
// throw and pay nothing.
TEST_F(CollectionTest, PaysEachDiscoveryAndEachReachedTierOnce) {
    int payouts = 0;
    // Keeps the subscription alive until the test ends. It is declared after the counter that its
    // callback writes to, and so is destroyed before it.
    const SerialDisposable counter(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&] { ++payouts; }));
    const CollectionEnemyItemPersistence& goblins = Records().GetEnemy(Goblin);
    // Levels count from 0, so reaching the target of level 1 completes two tiers. The record is
    // read anew on each pass and grows with the kills registered.
    while (goblins.Count() < goblins.GetBountyTargetAtLevel(1))
        Model().RegisterEnemyKill(EnemyId::Normal(Goblin));
    // The bonus already applies when the tiers are reached, before either bounty has been
    // collected.
    EXPECT_FLOAT_EQ(Model().GetBonusDamageAgainstEnemy(EnemyId::Normal(Goblin)), 0.04f);

    Model().CollectBounty(Goblin);
    Model().CollectBounty(Goblin);
    EXPECT_THROW(Model().CollectBounty(Goblin), std::logic_error);
    // Both bounties are taken, but the discovery's own reward still waits, so the notification
    // stays until Collect.
    EXPECT_TRUE(Model().BestiaryNotificationVisible().Value());
    Model().Collect(Goblin);
    EXPECT_THROW(Model().Collect(Goblin), std::logic_error);

    EXPECT_EQ(payouts, 3);
    EXPECT_FALSE(Model().BestiaryNotificationVisible().Value());
    EXPECT_EQ(Model().BountyProgress().Value().RegularAndEliteEnemiesBountiesCompleted(), 2);
}

TEST_F(CollectionTest, APickUpNotifiesFromItsDiscoveryUntilItIsCollected) {
    EXPECT_FALSE(Records().ShowArmoryNotification());
    // The first count is what discovers the item, and collecting it clears the notification again.
    Records().IncrementCount(BreakableItemType::Shield);
    EXPECT_TRUE(Records().ShowArmoryNotification());
    Model().Collect(BreakableItemType::Shield);
    EXPECT_FALSE(Records().ShowArmoryNotification());
}

// Every tome's item has the same book for its icon, so an armory that showed the items' icons drew the one book for
// every tome: on its tiles, in a tome's info and for each tome that a crystal goes well with.
TEST_F(CollectionTest, TomeInfoShowsEachTomesOwnPicture) {
    const auto& config = Resolve<const PowerUpsConfig>();
    // Reads the name of the sprite actually drawn by the tile's "icon" child, so the checks cover
    // the picture on screen and not just the config.
    const auto icon = [](const CollectionItemView& tile) {
        return tile.GetNode().Find("icon")->Get<Image>()->SpriteName().Name;
    };
    Play("chapter 60 \n collection-full \n tap collectionButton \n until armoryButton \n tap collection_Evasion \n "
         "wait 1");
    // The same view is read again after the panel was closed and opened for another item.
    const auto& view = Resolve<ArmoryItemInfoPanelView>();
    EXPECT_EQ(icon(view.ItemView()), config.GetTomeConfig(TomeId::Evasion).Icon.Name);
    EXPECT_EQ(icon(*Find("collection_Evasion")->Get<CollectionItemView>()), icon(view.ItemView()));
    Play("key back \n wait 1 \n tap collection_GoldRush \n wait 1");
    // Gold Rush is the crystal here, and the order of its two tomes matters to these lines. The
    // last check also fails if the config itself gave both tomes one picture.
    EXPECT_EQ(icon(*view.ArmoryItemViews()[0]), config.GetTomeConfig(TomeId::WeaponDuration).Icon.Name);
    EXPECT_EQ(icon(*view.ArmoryItemViews()[1]), config.GetTomeConfig(TomeId::GoldBonus).Icon.Name);
    EXPECT_NE(icon(*view.ArmoryItemViews()[0]), icon(*view.ArmoryItemViews()[1]));
}

TEST_F(CollectionTest, FindsWhereEnemiesAppearInTheCampaign) {
    const auto& appearances = Resolve<EnemyAppearanceConfig>();
    EXPECT_EQ(appearances.GetEnemiesInChapter(1, GameMode::Normal).Bosses, std::vector{EnemyBossType::Spider});
    // Taken after the lookup of chapter 1, so the comparison measures only what composing the text
    // leaves behind.
    const std::size_t kept = Resolve<const ChapterConfig>().KeptChapters();
    EXPECT_TRUE(appearances.GetAppearanceText(EnemyId::Boss(EnemyBossType::Spider)).starts_with("Appears in"));
    EXPECT_EQ(Resolve<const ChapterConfig>().KeptChapters(), kept) << "it read every chapter, and should keep none";
    // An enemy with no appearances to tell of leaves the given text as it was.
    EXPECT_EQ(appearances.AppendAppearances("Hot.", EnemyId::Custom()), "Hot.");
    EXPECT_THROW(appearances.GetEnemiesInChapter(1, GameMode::Arena), std::out_of_range);
}

} // namespace

} // namespace brackwold
