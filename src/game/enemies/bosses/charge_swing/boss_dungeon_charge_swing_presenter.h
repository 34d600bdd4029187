#pragma once

#include "game/enemies/bosses/boss_dungeon_presenter.h"

namespace brackwold {

class EnemyBossChargeSwingAttackView;

/// The death knight of the boss event does what his rows say: he idles, gallops at the spot where the hero stood,
/// rides after the hero, swings his sword, calls up skeletons at the room's checkpoints, or stands stunned and open
/// to every hit. Each step but the gallop and the ride holds him where he is.
class BossDungeonChargeSwingEnemyBossPresenter final
    : public PhasedBossDungeonPresenter<BossDungeonChargeSwingBossState> {
public:
    using State = BossDungeonChargeSwingBossState;

    BossDungeonChargeSwingEnemyBossPresenter(const EnemyBossSpawn& boss,
                                             const BossDungeonChargeSwingSettings& settings);

private:
    Task<> PlayRow(const Row* row) override;
    /// Stands for the seconds.
    Task<> Hold(float seconds);
    Task<> SummonStep();
    /// Turns to the hero while it rears up, then gallops until it is where the hero stood, wherever he has gone.
    Task<> ChargeStep();
    Task<> SwooshStep();
    Task<> FollowStep();
    Task<> VulnerableStep();

    const BossDungeonChargeSwingSettings& _settings;
    EnemyBossChargeSwingAttackView& _rider;
};

} // namespace brackwold
