/*
 * Turns the wave's clock into spawns. A new wave replaces the list of sub-waves, and while it is
 * in progress each change of the clock asks them whether they may act. The time since a sub-wave
 * last acted becomes a number of enemies in `TakeBudget`, while a swarm runs as a task of its own
 * over several frames. Enemies of a sub-wave are created through `EnemySpawner`, which keeps the
 * counts that limit the next spawns.
 */
#include "game/enemies/spawning/enemy_wave_runner.h"

#include "base/tasks/waits.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/i_enemy_archetype_mapping_model.h"
#include "game/enemies/i_enemy_spawn_location_provider.h"
#include "game/enemies/presenters/enemy_presenter.h"
#include "game/enemies/spawning/enemy_spawner.h"
#include "game/enemies/spawning/enemy_sub_wave_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/playground_preset_config.h"

namespace brackwold {

namespace {

/// A swarm is a chevron that points into the screen, in rows whose wings fill in turn.
Vec2 PlaceInSwarm(int index, Vec2 outwards) {
    constexpr int RowLength = 5;
    constexpr float WingSweep = 0.5f;
    // Index 7 is in row 1 with rank 1 and is odd, so it stands 1 to the negative side and 1 + 0.5
    // = 1.5 outwards. Index 0 is the tip, at no offset.
    const int row = index / RowLength;
    const int rank = (index % RowLength + 1) / 2;
    const auto across = static_cast<float>(index % 2 == 0 ? rank : -rank);
    return outwards.Perpendicular() * across + outwards * (static_cast<float>(row) + std::abs(across) * WingSweep);
}

} // namespace

void EnemyWaveRunner::Initialize() {
    _level.LevelWaveData().Subscribe([this](const LevelWaveData* wave) { LoadWave(*wave); }).AddTo(_disposer);
    _level.WaveTime().Subscribe([this](float time) { Advance(time); }).AddTo(_disposer);
}

void EnemyWaveRunner::LoadWave(const LevelWaveData& wave) {
    // When a run resumes at 40 seconds, a Single sub-wave that starts at 25 is not brought again.
    // In a fresh run 0 rules out none that starts at 0 or later.
    const float alreadyPlayed = _level.IsResumingDungeonRun() ? _level.RunTime().Value() : 0;
    // Swarms under way and enemies on the field hold their own pointers, so their sub-waves
    // survive this.
    _subWaves.clear();
    for (const EnemySubWaveData& data : wave.SubWaves)
        _subWaves.push_back(std::make_shared<EnemySubWaveModel>(data, alreadyPlayed));
    // Sub-waves with the same start keep the order of the data.
    std::ranges::stable_sort(_subWaves, {}, [](const SubWave& subWave) { return subWave->Data().StartTime; });
}

void EnemyWaveRunner::Advance(float time) {
    if (!_level.WaveInProgress())
        return;
    if (_level.GameMode() == GameMode::TestPlayground)
        return FillPlayground();
    // Only a normal wave stops bringing enemies in this phase; other types go on.
    if (_level.WaveType() == WaveType::Normal && _level.WavePhase() == WavePhaseType::FinishThem)
        return;

    for (const SubWave& subWave : _subWaves) {
        // `Activate` runs only when the sub-wave may act. Time spent at its limit therefore adds
        // up, and `TakeBudget` caps the count that results.
        if (subWave->WaveActive(time))
            SpawnSubWave(subWave, subWave->Activate(time));
        if (subWave->TryAnnounceBigWave(time))
            _events.OnBigWave().OnNext();
    }
}

void EnemyWaveRunner::SpawnSubWave(const SubWave& subWave, float seconds) {
    const EnemySubWaveType type = subWave->Data().Type;
    // A swarm takes nothing from the budget. Its task is started here and not waited for.
    if (type == EnemySubWaveType::Swarm)
        return SpawnSwarm(subWave).Forget();

    const int count = TakeBudget(*subWave, seconds);
    if (count <= 0)
        return;
    // Drawn once, so all enemies of this batch are of one kind, though each gets its own position.
    const EnemyCasting role = DrawRole(*subWave);
    for (int spawned = 0; spawned < count; ++spawned) {
        const auto [position, edge] = _locations.GetPosition(type, role.Look.VisualBounds());
        EnemyView& view = _spawner.SpawnForSubWave(position, role, subWave);
        // One that comes from a room's spawn point keeps facing the hero.
        if (type == EnemySubWaveType::MoveStraight && edge != ScreenEdgeType::None)
            view.SetDirection(-ToVectorDirection(edge));
    }
}

int EnemyWaveRunner::TakeBudget(const EnemySubWaveModel& subWave, float seconds) {
    const EnemySubWaveData& data = subWave.Data();
    const auto fastest = static_cast<float>(_config.MaxSpawnEnemiesPerSecond);
    // A `Time` of zero or less means the fastest rate, which also avoids a division by zero. A
    // count of 20 over 10 seconds gives 2 per second, if the configured maximum allows it.
    const float rate = data.Time > 0 ? std::min(static_cast<float>(data.MaxCount) / data.Time, fastest) : fastest;
    // At 2 per second, 0.3 seconds and a carried 0.6 make 1.2: one enemy now, and 0.2 carried on.
    // Without the carry, short frames would round down to nothing.
    const float budget = rate * seconds + _remainingEnemiesToSpawn;
    _remainingEnemiesToSpawn = budget - std::floor(budget);

    // Whole enemies above the limit are dropped, not carried. With a maximum of 30 and 28 on the
    // field, at most 2 come.
    const int count = std::min(FloorToInt(budget), data.MaxCount - subWave.SpawnedCount());
    // Other sub-waves may take the field past the refill limit, which makes this negative; the
    // caller treats that as none.
    return data.Type == EnemySubWaveType::Refill ? std::min(count, MaxRefillEnemies - _spawner.EnemyCount()) : count;
}

EnemyCasting EnemyWaveRunner::DrawRole(const EnemySubWaveModel& subWave) {
    const EnemyNormalType type = subWave.Data().GetRandomEnemyId(_random);
    // The look comes from the mapped kind and the settings from the drawn one, so kinds with
    // different values can look alike.
    return {.Look = _catalogue.Enemy(_archetypes.GetVisualMapping(type)),
            .Settings = _catalogue.Enemy(type),
            .Drops = subWave.Data().DropRateSettings,
            .InitialState = subWave.GetEnemyBehaviour()};
}

// Takes the pointer by value, so that the sub-wave stays alive across the waits even if a new wave
// clears the list.
Task<> EnemyWaveRunner::SpawnSwarm(SubWave subWave) {
    const EnemyCasting role = DrawRole(*subWave);
    // One tip serves the whole swarm, and it lies at a screen edge, so `tip.Edge` gives the
    // direction for the formation.
    const EnemySpawnLocation tip = _locations.GetPosition(EnemySubWaveType::Swarm, role.Look.VisualBounds());
    // The wave can end between two frames, so this is checked before each enemy; the rest of the
    // swarm then stays away.
    for (int index = 0; index < subWave->Data().MaxCount && _level.WaveInProgress(); ++index) {
        _spawner.SpawnForSubWave(tip.Position + PlaceInSwarm(index, ToVectorDirection(tip.Edge)), role, subWave);
        co_await NextFrame();
    }
}

void EnemyWaveRunner::FillPlayground() {
    const EnemySpawnerTestPlaygroundSettings& settings = _spawner.TestPlaygroundSettings();
    if (!settings.SpawningEnabled)
        return;
    // `at` throws if the chosen index is outside the list of kinds.
    const EnemySettings& enemy = _catalogue.Enemy(_spawner.AllEnemyIds().at(settings.EnemyIndexToSpawn));
    // Lowering the maximum below the present number makes this negative, and the loop then spawns
    // nothing.
    const int count = std::min(settings.MaxEnemies - _spawner.EnemyCount(), _config.MaxSpawnEnemiesPerSecond);
    for (int spawned = 0; spawned < count; ++spawned)
        _spawner.SpawnEnemy(enemy, _levelState.TestPlayground()->DropRateSettings);
}

} // namespace brackwold
