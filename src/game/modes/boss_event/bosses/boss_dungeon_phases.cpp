/*
 * Cycles a boss through its phase rows: each step applies the row's rage and vulnerability, then
 * starts a timed task that calls the next step. The chain begins after the wave starts and stops
 * at the first step that finds the model inactive.
 */
#include "game/modes/boss_event/bosses/boss_dungeon_phases.h"

#include "base/tasks/waits.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/events/i_game_events_model.h"

#include <algorithm>

namespace brackwold {

namespace {

/// Even a row of no length waits so long, and the index moves on before it starts.
constexpr float ShortestPhaseSeconds = 0.1F;
constexpr float FirstPhaseDelay = 1;

} // namespace

BossDungeonPhases::BossDungeonPhases(const EnemyBossSpawn& boss, std::vector<BossDungeonPhase> phases)
    : _boss(boss), _phases(std::move(phases)) {}

void BossDungeonPhases::Setup() {
    _gameplay.SetBossType(_boss.Type);
    _events.OnWaveStarted().Delay(FirstPhaseDelay).Subscribe([this] { MoveToNextState(); }).AddTo(_boss.Model);
}

void BossDungeonPhases::MoveToNextState() {
    if (_phases.empty() || !_boss.Model.IsActive())
        return;
    // The index only grows and the modulo wraps it: three rows play as 0, 1, 2, 0.
    const BossDungeonPhase phase = _phases[static_cast<std::size_t>(_nextPhaseIndex) % _phases.size()];
    ++_nextPhaseIndex;
    _gameplay.SetIsBossEnraged(phase.Enraged);
    HandleVulnerable(phase.Vulnerable);
    RunPhase(phase).Forget();
}

Task<> BossDungeonPhases::RunPhase(BossDungeonPhase phase) {
    co_await AwaitSeconds(std::max(phase.Duration, ShortestPhaseSeconds));
    MoveToNextState();
}

void BossDungeonPhases::HandleVulnerable(bool isVulnerable) {
    // The old value tells a change from a repeat: two vulnerable rows in a row announce the boss
    // once, and the position is released only when a row that is not vulnerable follows.
    const bool wasVulnerable = std::exchange(_isVulnerable, isVulnerable);
    _gameplay.SetIsBossVulnerable(isVulnerable);
    if (isVulnerable) {
        _boss.View.FreezePosition();
        if (!wasVulnerable)
            _events.OnBossVulnerable().OnNext(_boss.Type);
    } else if (wasVulnerable) {
        _boss.View.UnfreezePosition();
    }
}

} // namespace brackwold
