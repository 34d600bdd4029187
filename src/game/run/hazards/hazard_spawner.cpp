/*
 * Turns the run clock into volleys of hazards. The constructor settles whether the hazard is
 * enabled and with which settings; each wave start then sets the next due time, and every change
 * of the run time checks it. The subclass supplies SpawnOne, which decides what a single hazard
 * does.
 */
#include "game/run/hazards/hazard_spawner.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hazards/level_dynamic_hazard_modifier_config.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

HazardSpawner::HazardSpawner(LevelDynamicHazardType type) {
    const ILevelStateModel& levelState = Inject();
    const LevelDynamicHazardModifierConfig& config = Inject();
    const LevelDynamicHazardModifierSettings* modifier = levelState.GameplayModifiers().TryGetDynamicHazard(type);
    _isEnabled = modifier != nullptr;
    // The defaults keep SpawnOne usable while the clock is off. A type with neither a modifier nor
    // defaults throws here.
    _settings = modifier ? *modifier : config.DefaultsOf(type);
}

void HazardSpawner::Initialize() {
    if (!_isEnabled)
        return;
    _events.OnWaveStarted()
        .Subscribe([this] { _nextShootTime = _level.RunTime().Value() + _settings.SpawnCooldownMax; })
        .AddTo(_disposer);
    _level.RunTime().Subscribe([this](float runTime) { OnUpdate(runTime); }).AddTo(_disposer);
}

void HazardSpawner::OnUpdate(float runTime) {
    if (runTime < _nextShootTime || !_level.WaveInProgress() || _level.WaveType() != WaveType::Normal ||
        _level.HasReachedTheEndOfWave())
        return;
    // Counts from the due time, not from the current time, so a late frame adds no drift: due at
    // 12, noticed at 12.02, a cooldown of 5 gives 17.
    _nextShootTime += _random.Range(_settings.SpawnCooldownMin, _settings.SpawnCooldownMax);
    SpawnVolley().Forget();
}

Task<> HazardSpawner::SpawnVolley() {
    for (int left = _random.Range(_settings.SpawnCountMin, _settings.SpawnCountMax + 1); left > 0; --left) {
        // Not awaited, so hazards overlap: three at an interval of 0.5 start at 0, 0.5 and 1
        // seconds.
        SpawnOne().Forget();
        co_await AwaitSeconds(_settings.SpawnInterval);
    }
}

} // namespace brackwold
