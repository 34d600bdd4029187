/*
 * Declares the object that joins the run's models and services to the HUD view, and that is
 * entered through Initialize and Tick. Its collaborators are injected as members, so they are in
 * place before either method can run. Three that belong to particular modes are held behind Lazy
 * instead of as plain references. Besides these it keeps two remembered figures, an enemy count
 * and a number of seconds.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"

#include <optional>

namespace brackwold {

class GameplayHudView;
class IBossEventConfig;
class IBossEventDamageTrackingModel;
class IBossEventGameplayModel;
class IBossHealthModel;
class IEnemySpawner;
class IEnvironmentProvider;
class IFPSProvider;
class IGameEventsModel;
class IGameplayStatisticsModel;
class IHighScoreStatisticsModel;
class ILevelBackgroundProvider;
class ILevelModel;
class ILevelRewardModel;
class IPlayerLevelModel;
class IPowerUpSelectionModel;
class IArenaModeConfig;

/// Chooses the HUD's widgets for the mode and the wave, and keeps their figures current.
class GameplayHudPresenter final : public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;

private:
    void FollowExperience();
    void FollowEarnings();
    void FollowWaves();
    void FollowBossEvent();
    void FollowDebugFigures();
    void LayOutForWave();
    void ShowTime();
    void ShowEnemyCount();
    int CountEnemies();

    // Being references, these are bound while the object is built and cannot be pointed elsewhere
    // afterwards.
    IDisposer& _disposer = Inject();
    GameplayHudView& _view = Inject();
    IBossHealthModel& _bossHealth = Inject();
    const IBossEventConfig& _bossConfig = Inject();
    IEnemySpawner& _enemies = Inject();
    IEnvironmentProvider& _environment = Inject();
    IFPSProvider& _fps = Inject();
    IGameEventsModel& _events = Inject();
    IGameplayStatisticsModel& _statistics = Inject();
    IHighScoreStatisticsModel& _highScore = Inject();
    ILevelBackgroundProvider& _background = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    IPowerUpSelectionModel& _selection = Inject();
    /// Only the runs of their own modes ask for these.
    Lazy<IArenaModeConfig> _arenaConfig;
    Lazy<IBossEventDamageTrackingModel> _bossDamage;
    Lazy<IBossEventGameplayModel> _bossFight;

    int _lastEnemyCount = 0;
    // Empty is distinct from zero here: an empty optional compares unequal to 0, whereas
    // _lastEnemyCount already equals a first count of 0.
    std::optional<int> _lastSeconds;
};

} // namespace brackwold
