/*
 * Declares the run's damage score and its kill and weapon counters. They are separate models: the
 * counters pass each hit's damage on through IHighScoreStatisticsModel and keep no total of it
 * themselves.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/hud/statistics/i_high_score_statistics_model.h"
#include "game/run/hud/statistics/weapon_statistics_model.h"

#include <vector>

namespace brackwold {

class ICollectionPersistence;
class IGameEventsModel;
class ILevelModel;
class IPowerUpsPool;
class IProgressPersistence;
struct PowerUpsConfig;

/// The damage of the whole run, which is its score. A resumed run carries on from the stored total.
class HighScoreStatisticsModel final : public IHighScoreStatisticsModel {
public:
    HighScoreStatisticsModel();

    double TotalDamageDone() const override { return _totalDamageDone; }
    void AddDamage(float damage) override { _totalDamageDone += damage; }

private:
    // A double, because a float sum stops noticing small hits as it grows: from 16,777,216 on,
    // adding 1 to a float changes nothing.
    double _totalDamageDone = 0;
};

/// Counts every hit and kill, and raises the collection's weapon records when the run is won.
class GameplayStatisticsModel final : public IGameplayStatisticsModel, public IInitializable {
public:
    GameplayStatisticsModel();
    void Initialize() override;

    const OrderedDictionary<WeaponId, const IWeaponStatisticsModel*>& StatsPerWeapon() const override {
        return _statsPerWeapon;
    }
    const ReactiveProperty<int>& EnemiesKilledCurrentWave() const override { return _enemiesKilledCurrentWave; }
    int TotalEnemiesKilled() const override { return _totalEnemiesKilled; }
    void Clear() override;

private:
    void CountHit(const EnemyDamagedEvent& hit);
    void CountKill(const EnemyDamagedEvent& hit);
    void CountTime(float seconds);
    void RaiseRecords();

    IDisposer& _disposer = Inject();
    const PowerUpsConfig& _config = Inject();
    ICollectionPersistence& _collection = Inject();
    IGameEventsModel& _events = Inject();
    IHighScoreStatisticsModel& _highScore = Inject();
    ILevelModel& _level = Inject();
    IPowerUpsPool& _powerUps = Inject();
    IProgressPersistence& _progress = Inject();

    // Owns the figures that _statsPerWeapon points into, so it must not grow or be reordered once
    // the constructor is done.
    std::vector<WeaponStatisticsModel> _weapons;
    OrderedDictionary<WeaponId, const IWeaponStatisticsModel*> _statsPerWeapon;
    // Starts at 0 even in a resumed run, where only the total below is restored, and returns to 0
    // with each wave.
    ReactiveProperty<int> _enemiesKilledCurrentWave{0};
    int _totalEnemiesKilled = 0;
};

} // namespace brackwold
