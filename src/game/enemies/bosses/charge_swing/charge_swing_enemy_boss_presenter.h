#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

class EnemyBossChargeSwingAttackView;

/// One level of the death knight or the samurai. Durations are seconds.
struct EnemyBossChargeSwingSettings : EnemyBossSettings {
    /// The wind-up. The run itself lasts until he is there.
    float ChargeDuration = 0;
    float AttackSwooshDuration = 0;
    float SummonDuration = 0;
    float IdleDuration = 0;
    EnemySettings MinionSettings;
    int AmountOfMinions = 0;
    /// For each of the sword's hit areas, its share of the swing.
    std::vector<float> AttackColliderPercentages;
    EnemyDropRateSettings MinionDropSettings;
    DERIVED_RECORD(EnemyBossChargeSwingSettings, EnemyBossSettings, ChargeDuration, AttackSwooshDuration,
                   SummonDuration, IdleDuration, MinionSettings, AmountOfMinions, AttackColliderPercentages,
                   MinionDropSettings);
};

/// A mounted swordsman. He rears up, gallops to where the hero stood, swings, and calls for his men. Frost and stuns
/// hold up only the gallop.
class ChargeSwingEnemyBossPresenter final : public EnemyBossPresenter {
public:
    ChargeSwingEnemyBossPresenter(const EnemyBossSpawn& boss, const EnemyBossChargeSwingSettings& settings);

private:
    Task<> Cycle() override;
    Task<> Charge();
    Task<> AttackSwoosh();

    const EnemyBossChargeSwingSettings& _settings;
    EnemyBossChargeSwingAttackView& _rider;
};

} // namespace brackwold
