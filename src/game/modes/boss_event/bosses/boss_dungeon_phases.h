#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/enemies/bosses/enemy_boss_presenter_factory.h"
#include "game/modes/boss_event/boss_dungeon_boss_settings.h"

#include <functional>
#include <vector>

namespace brackwold {

class IBossEventGameplayModel;
class IGameEventsModel;

/// One row of a boss's phase list, as every boss reads it.
struct BossDungeonPhase {
    bool Enraged = false;
    bool Vulnerable = false;
    /// Seconds; never below a frame's worth, so that no row can take the fight in a loop without end.
    float Duration = 0;
};

/// Drives a boss through its cyclic list of phases in an event fight, beside the steps that its campaign presenter
/// runs: a row makes it rage, or stand still and take more from every hit. The first row begins a second after the
/// wave. It ends with the boss's model.
class BossDungeonPhases final : public ISetup, public TaskOwner {
public:
    BossDungeonPhases(const EnemyBossSpawn& boss, std::vector<BossDungeonPhase> phases);

    void Setup() override;

    /// The rows of one boss's settings, each a phase. Unknown states throw std::out_of_range.
    template <typename TState>
    static std::vector<BossDungeonPhase> Of(const BossDungeonBossSettings<TState>& settings) {
        std::vector<BossDungeonPhase> phases;
        for (const BossPhaseSettings<TState>& row : settings.Phases) {
            const bool vulnerable = row.State == TState::Vulnerable;
            const float duration = vulnerable && row.Duration <= 0 ? settings.VulnerableDuration : row.Duration;
            phases.push_back({row.Enraged, vulnerable, duration});
        }
        return phases;
    }

private:
    void MoveToNextState();
    Task<> RunPhase(BossDungeonPhase phase);
    void HandleVulnerable(bool isVulnerable);

    IBossEventGameplayModel& _gameplay = Inject();
    IGameEventsModel& _events = Inject();
    EnemyBossSpawn _boss;
    std::vector<BossDungeonPhase> _phases;
    int _nextPhaseIndex = 0;
    bool _isVulnerable = false;
};

} // namespace brackwold
