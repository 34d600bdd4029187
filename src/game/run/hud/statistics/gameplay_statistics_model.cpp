/*
 * Turns the run's events into kill counts, figures per weapon and the damage score. The
 * constructors start from the resumable run if there is one, and Initialize then subscribes to the
 * event bus and the run's clock. Each hit, kill and clock step is handed to every weapon, which
 * decides for itself whether it counts. Completing the run compares the figures with the stored
 * records.
 */
#include "game/run/hud/statistics/gameplay_statistics_model.h"

#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapon_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"

namespace brackwold {

HighScoreStatisticsModel::HighScoreStatisticsModel() {
    IProgressPersistence& progress = Inject();
    if (const RunSavegame* run = progress.ResumableRun())
        _totalDamageDone = run->TotalDamageDone;
}

GameplayStatisticsModel::GameplayStatisticsModel() {
    // Must live as long as run, which refers to it when there is nothing to resume.
    const RunSavegame fresh;
    const RunSavegame& run = _progress.ResumableRun() ? *_progress.ResumableRun() : fresh;
    _totalEnemiesKilled = run.TotalKillsDone;

    for (const auto& [id, weapon] : _powerUps.Weapons()) {
        const WeaponId* base = _config.EvolutionToBaseWeaponId.Find(id);
        _weapons.emplace_back(*weapon, base ? std::optional(*base) : std::nullopt,
                              run.Weapons.GetValueOrDefault(static_cast<int>(id)));
    }
    // The addresses are taken only after the vector is filled, since emplace_back may move the
    // elements. Adding a weapon later could leave these pointers dangling.
    for (const WeaponStatisticsModel& weapon : _weapons)
        _statsPerWeapon.Add(weapon.WeaponId(), &weapon);
}

void GameplayStatisticsModel::Initialize() {
    _events.OnEnemyDamaged().Subscribe([this](const EnemyDamagedEvent& hit) { CountHit(hit); }).AddTo(_disposer);
    _events.OnEnemyDied()
        .Subscribe([this](const EnemyDiedEvent& death) { CountKill(death.DamagedEvent); })
        .AddTo(_disposer);
    _events.OnWaveStarted().Subscribe([this] { _enemiesKilledCurrentWave.Set(0); }).AddTo(_disposer);
    _events.OnRunCompleted().Subscribe([this] { RaiseRecords(); }).AddTo(_disposer);
    // Each pair holds the previous and the current clock value, so a step from 10.0 to 10.5 counts
    // as 0.5 seconds.
    _level.RunTime()
        .Pairwise()
        .Subscribe([this](std::pair<float, float> times) { CountTime(times.second - times.first); })
        .AddTo(_disposer);
}

void GameplayStatisticsModel::Clear() {
    _totalEnemiesKilled = 0;
    _enemiesKilledCurrentWave.Set(0);
    // Cleared in place, so the pointers in _statsPerWeapon stay valid.
    for (WeaponStatisticsModel& weapon : _weapons)
        weapon.Clear();
}

void GameplayStatisticsModel::CountHit(const EnemyDamagedEvent& hit) {
    // The score takes Damage while the weapons add ActualDamageDealt, so their sums need not
    // agree.
    _highScore.AddDamage(hit.Damage);
    for (WeaponStatisticsModel& weapon : _weapons)
        weapon.OnEnemyDamaged(hit);
}

void GameplayStatisticsModel::CountKill(const EnemyDamagedEvent& hit) {
    // Counts every reported kill, even one that no weapon claims.
    ++_totalEnemiesKilled;
    _enemiesKilledCurrentWave.Set(_enemiesKilledCurrentWave.Value() + 1);
    for (WeaponStatisticsModel& weapon : _weapons)
        weapon.OnEnemyKilled(hit);
}

void GameplayStatisticsModel::CountTime(float seconds) {
    for (WeaponStatisticsModel& weapon : _weapons)
        weapon.OnTimePassed(seconds);
}

void GameplayStatisticsModel::RaiseRecords() {
    if (IsPlayground(_level.GameMode()))
        return;
    for (const WeaponStatisticsModel& weapon : _weapons) {
        IWeaponPersistence& record = _collection.GetWeapon(weapon.WeaponId());
        // Taking the larger value keeps a record from falling: a stored 120 survives a run of 90.
        record.SetMaxDamagePerSecond(std::max(record.MaxDamagePerSecond(), weapon.DamagePerSecond()));
        record.SetMaxTotalDamagePerRun(std::max(record.MaxTotalDamagePerRun(), weapon.TotalDamage()));
    }
}

} // namespace brackwold
