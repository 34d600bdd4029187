/*
 * Declares the presenter that leads a fallen hero through the revive offer to a result or back
 * into the run. Initialize listens for the trigger, InitializeView wires the buttons, and
 * OnBeforeOpen resets the stage for each opening. The methods that wait are coroutines on shared
 * state, so _stage and _countdownDisposer decide which of them may still act.
 */
#pragma once

#include "game/run/game_over/game_over_panel_view.h"
#include "game/run/game_over/i_game_over_panel_trigger_model.h"
#include "game/run/results/double_rewards_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class GameOverHints;
class HeroReviver;
class IAnalyticsService;
class IGameplayStatisticsPanelModel;
class IGenericMessageService;
class ILevelModel;
class ILevelReviveModel;
class IMagnetItemEffect;
class IPlayerHealthModel;
class IProgressPersistence;
class IRewardsGroupFiller;
class ISavegameService;
class ISceneManagementService;
class ISocialMatchStatisticsModel;
class ITutorialPersistence;
class IUserIapGroupInfoProvider;
class ItemCatalog;
class IBossEventConfig;

/// Offers a fallen hero a revive, and ends the run when the player declines or waits too long.
class GameOverPanelPresenter final : public PanelPresenter<GameOverPanelView> {
public:
    void Initialize() override;

private:
    // Revive while the offer stands, Result while the defeat is shown, Left once the outcome is
    // settled. In Left, OnCloseClicked and OnRevive do nothing.
    enum class Stage { Revive, Result, Left };

    void InitializeView() override;
    void OnBeforeOpen() override;

    void ShowReviveOffer();
    bool ShouldCountDown() const;
    Task<> CountDown();
    // Clearing the disposer cancels the token that the view's countdown waits on. Every way out of
    // the offer calls it, also when no countdown is running.
    void StopCountdown() { _countdownDisposer.Clear(); }
    Task<> ReviveForFreeOrGems();
    Task<> OnRevive();

    void OnCloseClicked();
    // Despite the name not always a defeat: guild missions and boss events complete the run here,
    // and a boss event may turn back to a revive.
    Task<> ShowGameOver();
    Task<bool> WantsToKeepBossEventBonus();
    void ShowResult();
    void UpdateRewards();
    void Leave();

    IGameOverPanelTriggerModel& _trigger = Inject();
    GameOverHints& _hints = Inject();
    HeroReviver& _reviver = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    ILevelReviveModel& _revives = Inject();
    IPlayerHealthModel& _health = Inject();
    IMagnetItemEffect& _magnet = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialPersistence& _tutorial = Inject();
    ISocialMatchStatisticsModel& _matchStatistics = Inject();
    IGameplayStatisticsPanelModel& _statistics = Inject();
    ISceneManagementService& _scenes = Inject();
    ISavegameService& _savegames = Inject();
    IAudioService& _audio = Inject();
    IGenericMessageService& _messages = Inject();
    INoAdsModel& _noAds = Inject();
    IUserIapGroupInfoProvider& _spending = Inject();
    IAnalyticsService& _analytics = Inject();
    const ItemCatalog& _catalog = Inject();
    IRewardsGroupFiller& _tiles = Inject();
    const IBossEventConfig& _bossEvent = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IDoubleRewardsPresenterFactory& _offersFactory = Inject();
    // Null until InitializeView has created it; UpdateRewards relies on it.
    DoubleRewardsPresenter* _offers = nullptr;
    // Tied to the panel's lifetime, so a countdown cannot outlive the presenter. The base class is
    // constructed first, which makes Lifetime() usable here.
    TransientDisposer _countdownDisposer{Lifetime()};
    GameOverRequest _request;
    Stage _stage = Stage::Revive;
    bool _isResumingWithZeroHealth = false;
};

} // namespace brackwold
