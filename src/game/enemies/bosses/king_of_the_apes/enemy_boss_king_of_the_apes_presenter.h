#pragma once

#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/bosses/king_of_the_apes/boss_king_of_apes_behaviour.h"

namespace brackwold {

class IEnemySpawner;

/// One level of the King of the Apes. Durations are seconds.
struct EnemyBossKingOfTheApesSettings : EnemyBossSettings {
    float FollowPlayerDuration = 0;
    int NumberOfJumps = 0;
    EnemyJumpAttackSettings JumpAttackSettings;
    BossKingOfTheApesShotSettings BananaShotSettings;
    BossKingOfTheApesShotSettings CoconutShotSettings;
    /// A radius.
    float SlappingGroundSize = 0;
    /// A share of the hero's full health.
    float SlappingGroundDamage = 0;
    float SlappingGroundSlowFactor = 0;
    int MinionAmount = 0;
    float SummonDuration = 0;
    EnemySettings MinionSettings;
    EnemyDropRateSettings MinionDropSettings;
    DERIVED_RECORD(EnemyBossKingOfTheApesSettings, EnemyBossSettings, FollowPlayerDuration, NumberOfJumps,
                   JumpAttackSettings, BananaShotSettings, CoconutShotSettings, SlappingGroundSize,
                   SlappingGroundDamage, SlappingGroundSlowFactor, MinionAmount, SummonDuration, MinionSettings,
                   MinionDropSettings);
};

/// The King of the Apes chases the hero, throws coconuts and leaps at them. Then he drums on the ground for his troop,
/// until the last of it is dead.
class EnemyBossKingOfTheApesPresenter final : public EnemyBossPresenter {
public:
    EnemyBossKingOfTheApesPresenter(const EnemyBossSpawn& boss, const EnemyBossKingOfTheApesSettings& settings);

private:
    Task<> Cycle() override;
    void OnDeath() override;

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const EnemyBossKingOfTheApesSettings& _settings;
    EnemyBossKingOfTheApesView& _ape;
    BossKingOfApesBehaviour& _behaviour;
};

} // namespace brackwold
