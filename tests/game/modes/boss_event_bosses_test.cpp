/*
 * Fights the storm elemental and the ape king of the boss event with their settings cut down, and
 * checks what the bosses then do. Each test takes an event's settings by value, replaces the phase
 * list with a single row and passes the result to Fight, which stores the spawned boss in the
 * fixture. Positions, clips and hits then go through that boss, while score, drops and
 * vulnerability come from resolved services. Settings are changed before Fight, and the tests that
 * loop over rows start a new fight for each one.
 */
#include "engine/animation/rig.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_view.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/custom_damageable_view.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/powerups/shoot_dto.h"
#include "game/run/hazards/moving_obstacle_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/scenes.h"
#include "playtest/run/boss_fights.h"
#include "tests/game/modes/boss_event_boss_fixture.h"

#include <algorithm>

namespace brackwold {
namespace {

using Storm = BossDungeonStormElementalMachineState;
using King = KingOfTheApesState;

TEST_F(BossEventBossTest, TheStormElementalLeapsFarUnscoredAndABrokenPortalKnocksItOutWhereItStands) {
    BossEventSettings event = EventOf(EnemyBossType::StormElemental);
    BossDungeonStormElementalSettings& storm = event.StormElementalSettings;
    // With one row in the list the elemental leaps again and again, which gives this test its
    // second leap.
    storm.Phases = {{Storm::Teleport, false, 2}};
    storm.VulnerableDuration = 2;
    storm.PortalXpSpawned = {2, 1, 0};
    Fight(event);
    const std::vector<Node*>& checkpoints =
        Resolve<ILevelBackgroundProvider>().SingleRoomBackgroundView()->SpawnPoints();
    const auto atCheckpoint = [&] {
        return std::ranges::any_of(
            checkpoints, [&](Node* point) { return Distance(point->Position(), Boss.View->Position()) < 0.01F; });
    };

    // The leap: shielded, and the hits on it count for nothing.
    WaitUntil([&] { return Plays(EnemyBossStormElementalView::Animations::Teleport); }, "the leap");
    // Read while the leap's clip plays but before the boss has moved, so it is the point the leap
    // starts from.
    const Vec2 from = Boss.View->Position();
    const double score = Score();
    Hit(500);
    EXPECT_EQ(Score(), score);
    WaitUntil([&] { return Distance(from, Boss.View->Position()) > 0.01F; }, "the landing");
    // The wait ends at the first change of position, so this also demands that the boss lands in
    // one jump. A glide would be caught here a short way from its start and fail both checks.
    EXPECT_GE(Distance(from, Boss.View->Position()), storm.TeleportDistanceThreshold);
    EXPECT_TRUE(atCheckpoint());

    // The next leap, cut short.
    WaitUntil([&] { return Plays(EnemyBossStormElementalView::Animations::Teleport); }, "the second leap");
    const Vec2 stand = Boss.View->Position();
    EnemyBossStormElementalPortalView& portal = *Field().GetInChildren<EnemyBossStormElementalPortalView>();
    ASSERT_TRUE(portal.IsActive());
    const int drops = Resolve<IEnemyDropItemSpawner>().SpawnedItems().Count();
    ShootDto shot;
    shot.ProjectileDamage = 1e6F;
    // The shot goes to the portal's own target and not to the boss, and is large enough to break
    // it at once.
    portal.Target->ApplyDamage(shot);
    Wait(0.1F);
    EXPECT_FALSE(portal.IsActive());
    EXPECT_TRUE(Gameplay().IsBossVulnerable().Value());
    // One drop for each unit of PortalXpSpawned: 2 + 1 + 0 = 3.
    EXPECT_EQ(Resolve<IEnemyDropItemSpawner>().SpawnedItems().Count(), drops + 3);
    Hit(500);
    // The score from before the first leap still serves as the baseline, since the hit on the
    // shielded boss added nothing to it.
    EXPECT_GT(Score(), score) << "a knocked-out elemental can be hurt";
    // Together with the 0.1 s waited after the shot this makes 2.3 s, just past the 2 s knockout.
    Wait(storm.VulnerableDuration + 0.2F);
    EXPECT_FALSE(Gameplay().IsBossVulnerable().Value());
    // Exact equality is meant: the broken leap must not have moved the boss at all.
    EXPECT_EQ(Boss.View->Position(), stand);
}

TEST_F(BossEventBossTest, WithNoCheckpointFarEnoughTheElementalLeapsToTheFarthest) {
    BossEventSettings event = EventOf(EnemyBossType::StormElemental);
    event.StormElementalSettings.Phases = {{Storm::Teleport, false, 1}};
    event.StormElementalSettings.TeleportDistanceThreshold = 1000;
    Fight(event);
    const std::vector<Node*>& checkpoints =
        Resolve<ILevelBackgroundProvider>().SingleRoomBackgroundView()->SpawnPoints();
    // The boss has to begin the fight on the first spawn point. If it stood elsewhere, the wait
    // below would end at once and measure no leap.
    const Vec2 from = checkpoints.front()->Position();
    float farthest = 0;
    for (Node* point : checkpoints)
        farthest = std::max(farthest, Distance(from, point->Position()));
    WaitUntil([&] { return Distance(from, Boss.View->Position()) > 0.01F; }, "the landing");
    // Comparing distances rather than points lets either of two equally far checkpoints pass.
    EXPECT_FLOAT_EQ(Distance(from, Boss.View->Position()), farthest);
}

TEST_F(BossEventBossTest, TheElementalsAttacksTakeMoreWhileItRages) {
    const BossEventSettings kit = EventOf(EnemyBossType::StormElemental);
    const float rage = Resolve<const EnemyConfig>().EnragedDamagePercentageMultiplier;
    // With a multiplier of 1 the calm and the raging fights would expect the same damage, and the
    // test would prove nothing.
    ASSERT_GT(rage, 1);
    for (const bool enraged : {false, true}) {
        for (const Storm attack : {Storm::WhirlwindAttack, Storm::LightningStrikeAttack}) {
            BossEventSettings event = kit;
            event.StormElementalSettings.Phases = {{attack, enraged, 5}};
            Fight(event);
            const BossDungeonStormElementalSettings& storm = event.StormElementalSettings;
            const float factor = enraged ? rage : 1;
            // Without an argument DamageOfNext rules out only -1, so an active attack with any
            // damage from zero up ends the wait. The expected value comes from this fight's own
            // settings, multiplied only in the raging rows.
            if (attack == Storm::WhirlwindAttack)
                EXPECT_FLOAT_EQ(DamageOfNext<MovingObstacleView>(), storm.WhirlwindDamage * factor);
            else
                EXPECT_FLOAT_EQ(DamageOfNext<EnemyBossStormElementalLightningStrikeView>(),
                                storm.LightningStrikeDamage * factor);
        }
    }
}

/// The King's two tunings differ in the troop he drums up and in his health, so that the troop shows which one the
/// step read, and his health that his stats are the regular ones however he rages.
TEST_F(BossEventBossTest, ARowReadsTheKingsTuningOfItsRageButHisStatsStayRegular) {
    BossEventSettings event = EventOf(EnemyBossType::KingOfTheApes);
    BossDungeonKingOfTheApesSettings& king = event.KingOfTheApesSettings;
    // The troop comes one ape at a time over the summon; apes that the hero cannot fell in the meantime all count.
    for (EnemyBossKingOfTheApesSettings* tuning : {&king.RegularSettings, &king.EnragedSettings}) {
        tuning->SummonDuration = 1;
        tuning->MinionSettings.Stats.HitPoints = 1'000'000;
    }
    king.RegularSettings.MinionAmount = 2;
    king.EnragedSettings.MinionAmount = 5;
    // Were the raging king to take these stats, his maximum health would be double that of the
    // calm round.
    king.EnragedSettings.BossStats.HitPoints = king.RegularSettings.BossStats.HitPoints * 2;
    float calmMaxHp = 0;
    for (const bool enraged : {false, true}) {
        king.Phases = {{King::SlappingGround, enraged, 0}};
        Fight(event);
        int troop = 0;
        // Sixty steps of 0.1 s watch the field for 6 s, well beyond the 1 s summon. The highest
        // number of living normal enemies is kept, so one ape too many fails as surely as one too
        // few, and the boss is not counted.
        for (int step = 0; step < 60; ++step) {
            Wait(0.1F);
            const auto& enemies = Resolve<IEnemySpawner>().SpawnedEnemies();
            troop = std::max(troop, static_cast<int>(std::ranges::count_if(enemies, [](const SpawnedEnemy& enemy) {
                                 return enemy.Model->EnemyId().IsNormal() && !enemy.Model->IsDead();
                             })));
        }
        EXPECT_EQ(troop, enraged ? 5 : 2) << "enraged " << enraged;
        EXPECT_EQ(Boss.Model->IsEnraged(), enraged);
        // The calm round has to run first, because it sets the health that the raging round is
        // compared with. In the calm round itself the comparison below always holds.
        if (!enraged)
            calmMaxHp = Boss.Model->MaxHp();
        EXPECT_EQ(Boss.Model->MaxHp(), calmMaxHp) << "enraged " << enraged;
    }
}

TEST_F(BossEventBossTest, EachOfTheKingsRowsBeginsItsOwnStep) {
    const BossEventSettings kit = EventOf(EnemyBossType::KingOfTheApes);
    using Clips = EnemyBossKingOfTheApesView::Animations;
    const std::pair<King, std::string_view> rows[] = {{King::Jump, Clips::Jump},
                                                      {King::FollowPlayer, Clips::Walk},
                                                      {King::ShotCoconut, Clips::Throw},
                                                      {King::SlappingGround, Clips::SlappingGround},
                                                      {King::Vulnerable, Clips::Knocked}};
    for (const auto& [state, clip] : rows) {
        BossEventSettings event = kit;
        // The row under test is the whole list, so the fight repeats it.
        event.KingOfTheApesSettings.Phases = {{state, false, 3}};
        // Each row gets a new boss, so a clip left over from the row before cannot satisfy the
        // wait.
        Fight(event);
        WaitUntil([&] { return Plays(clip); }, clip);
        // Checked as soon as the clip is seen: of the five rows, only the knocked-out one may
        // leave the king vulnerable.
        EXPECT_EQ(Gameplay().IsBossVulnerable().Value(), state == King::Vulnerable) << EnumName(state);
    }
}

} // namespace
} // namespace brackwold
