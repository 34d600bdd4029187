/*
 * Steers a level by linking the run's models, spawners and persistence with its camera, hero,
 * background and sound. The class declares no state of its own: its data members are all injected
 * dependencies, so what has to outlast a call must live in those models or in a running task. The
 * steps that return a Task can suspend, and the level may have changed by the time they resume.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/level/i_level_presenter.h"

namespace brackwold {

// Declarations are enough here because the members below are only references and a pointer; a
// source file that calls into one of these types needs its full header.
class GameCameraView;
class IAnalyticsService;
class IAudioService;
class IBattlePassLevelRewardModel;
class IBreakableItemSpawner;
class IChestPickupModel;
class ICurrenciesPersistence;
class IDebugPlayerLevelModel;
class IEnemySpawner;
class IGameEventsModel;
class ILevelBackgroundPresenter;
class ILevelModel;
class ILevelPaymentModel;
class IMagnetItemEffect;
class IPanelManagementService;
class IPlayerHealthModel;
class IPlayerStatsModel;
class IPowerUpSelectionModel;
class IProgressPersistence;
class IRandom;
class IRunResumeModel;
class ISceneManagementService;
class IScreenTransitionService;
class ISocialMatchStatisticsModel;
class ItemCatalog;
class ITutorialPersistence;
class LevelAnnouncer;
class PlayerHeroView;
class TestPlaygroundPreset;
struct LevelWaveData;

/// Decides when a wave ends, and runs everything that happens between two of them.
class LevelPresenter final : public ILevelPresenter, public IInitializable, public TaskOwner {
public:
    // The injected members are already bound when this runs, because their initialisers belong to
    // the constructor.
    void Initialize() override;
    Task<> StartWave() override;
    void QuitLevel() override;
    bool IsQuitRefunded() const override;

private:
    Task<> StartLevel();
    void QueueStartingUpgrades();
    void CheckWaveEnd();
    void EnterFinishThem();
    Task<> AfterWave();
    Task<> PrepareNextWave();
    Task<> SweepPickUps();
    void SetStage(const LevelWaveData& wave);
    bool IsPlayerBusy() const;
    void SkipTutorial();

    IDisposer& _disposer = Inject();
    ILevelModel& _level = Inject();
    LevelAnnouncer& _announcer = Inject();
    ILevelPaymentModel& _payment = Inject();
    IGameEventsModel& _events = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialPersistence& _tutorial = Inject();
    ISceneManagementService& _scenes = Inject();
    IScreenTransitionService& _transition = Inject();
    IPanelManagementService& _panels = Inject();
    IAudioService& _audio = Inject();
    IAnalyticsService& _analytics = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IPlayerStatsModel& _stats = Inject();
    IRandom& _random = Inject();
    const ItemCatalog& _catalog = Inject();
    GameCameraView& _camera = Inject();
    PlayerHeroView& _hero = Inject();
    IPlayerHealthModel& _playerHealth = Inject();
    // The one dependency that may be absent, hence a pointer among references: test it for null
    // before use.
    IDebugPlayerLevelModel* _debugPlayerLevel = InjectOptional();
    IEnemySpawner& _enemies = Inject();
    ILevelBackgroundPresenter& _background = Inject();
    IPowerUpSelectionModel& _selection = Inject();
    IChestPickupModel& _chests = Inject();
    IMagnetItemEffect& _magnet = Inject();
    IBreakableItemSpawner& _breakableItems = Inject();
    IRunResumeModel& _runResume = Inject();
    IBattlePassLevelRewardModel& _battlePass = Inject();
    ISocialMatchStatisticsModel& _matchStatistics = Inject();
    TestPlaygroundPreset& _playgroundPreset = Inject();
};

} // namespace brackwold
