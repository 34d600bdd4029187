#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "playtest/core/scenes.h"
#include "playtest/run/boss_fights.h"
#include "tests/game/game_fixture.h"

#include <algorithm>

namespace brackwold {
namespace {

/// The King of the Apes in his event: his two tunings differ in the troop he drums up and in his health, so that the
/// troop shows which one the step read, and his health that his stats are the regular ones however he rages.
class BossEventKingTest : public GameTest {
protected:
    /// The third kit, the king's, with its tunings cut down to a short round that ends in his troop.
    BossEventSettings KingsEvent() {
        Play("chapter 21");
        const auto& authentication = Resolve<IAuthenticationService>();
        WaitUntil([&] { return authentication.IsAuthenticated().Value(); }, "the device to sign in");
        Play("wait 3 \n clock +6d \n restart \n wait 3");
        const BossEventSettings* current = Resolve<IBossEventFeatureModel>().CurrentEvent();
        EXPECT_TRUE(current != nullptr && current->Boss == EnemyBossType::KingOfTheApes);
        BossEventSettings event = *current;
        BossDungeonKingOfTheApesSettings& king = event.KingOfTheApesSettings;
        for (EnemyBossKingOfTheApesSettings* tuning : {&king.RegularSettings, &king.EnragedSettings}) {
            tuning->FollowPlayerDuration = 0.1F;
            tuning->NumberOfJumps = 0;
            tuning->SummonDuration = 1;
        }
        king.RegularSettings.MinionAmount = 2;
        king.EnragedSettings.MinionAmount = 5;
        king.EnragedSettings.BossStats.HitPoints = king.RegularSettings.BossStats.HitPoints * 2;
        return event;
    }

    /// The most of his troop alive at once in his first round.
    int Troop() {
        int most = 0;
        for (int step = 0; step < 100; ++step) {
            Wait(0.1F);
            const auto& enemies = Resolve<IEnemySpawner>().SpawnedEnemies();
            most = std::max(most, static_cast<int>(std::ranges::count_if(enemies, [](const SpawnedEnemy& enemy) {
                                return enemy.Model->EnemyId().IsNormal() && !enemy.Model->IsDead();
                            })));
        }
        return most;
    }
};

TEST_F(BossEventKingTest, ARowReadsTheTuningOfItsRageButTheStatsStayRegular) {
    BossEventSettings event = KingsEvent();
    float calmMaxHp = 0;
    for (const bool enraged : {false, true}) {
        event.KingOfTheApesSettings.Phases = {{KingOfTheApesState::Jump, enraged, 0}};
        Resolve<ILevelStateModel>().SetBossEventLevel(event, 1);
        EnterScene(*this, SceneIndex::Gameplay);
        const auto& level = Resolve<ILevelModel>();
        WaitUntil([&] { return level.WaveInProgress(); }, "the wave to start");
        const Disposable alive = KeepHeroAlive(*this);

        EXPECT_EQ(Troop(), enraged ? 5 : 2) << "enraged " << enraged;
        const IEnemyModel& boss = *Resolve<IEnemySpawner>().SpawnedEnemies().front().Model;
        EXPECT_EQ(boss.IsEnraged(), enraged);
        if (!enraged)
            calmMaxHp = boss.MaxHp();
        EXPECT_EQ(boss.MaxHp(), calmMaxHp) << "enraged " << enraged;
    }
}

} // namespace
} // namespace brackwold
