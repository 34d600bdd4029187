#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

class EnemyBossFireLordView;

/// One level of the fire lord. Times are seconds.
struct EnemyBossFireLordSettings : EnemyBossSettings {
    /// From the start of the attack to the blow.
    float CrackDelay = 0;
    float SummonDuration = 0;
    float IdleDuration = 0;
    /// The whole attack, with the delay.
    float CrackDuration = 0;
    float CrackStayDuration = 0;
    int CracksCount = 0;
    float RotationSpeed = 0;
    EnemySettings ImpSettings;
    EnemySettings GolemSettings;
    /// The minions of one summoning, golems included.
    int AmountOfImps = 0;
    /// He summons golems until so many live.
    int AmountOfGolems = 0;
    EnemyDropRateSettings MinionDropSettings;
    DERIVED_RECORD(EnemyBossFireLordSettings, EnemyBossSettings, CrackDelay, SummonDuration, IdleDuration,
                   CrackDuration, CrackStayDuration, CracksCount, RotationSpeed, ImpSettings, GolemSettings,
                   AmountOfImps, AmountOfGolems, MinionDropSettings);
};

/// The fire lord never leaves his place. He rests, cracks the ground in a star, and summons golems and imps. Neither
/// frost nor a stun holds him up.
class EnemyBossFireLordPresenter final : public EnemyBossPresenter {
public:
    EnemyBossFireLordPresenter(const EnemyBossSpawn& boss, const EnemyBossFireLordSettings& settings);

private:
    Task<> Cycle() override;
    void OnPhysicsStep(float seconds) override;
    Task<> Attack();
    void SummonMinion();

    IEnemySpawner& _spawner = Inject();
    const EnemyBossFireLordSettings& _settings;
    EnemyBossFireLordView& _lord;
    bool _isSummoning = false;
};

} // namespace brackwold
