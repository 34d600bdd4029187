#pragma once

#include "game/run/results/chapter_complete_panel_view.h"
#include "game/run/results/double_rewards_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IAdventurePassPopupModel;
class IBackButtonService;
class IBossEventDamageTrackingModel;
class IBossEventFeatureModel;
class IBossEventFeaturePersistence;
class IGameplayStatisticsPanelModel;
class IParticlesService;
class ISavegameService;
class ISceneManagementService;
class ISocialMatchStatisticsModel;
class ITutorialPersistence;
class RunCompletionModel;
struct AreaConfig;
class IBossEventConfig;

/// Celebrates a won run. The win is recorded and paid as the panel opens; the chests only show it: first a chapter's
/// one-time rewards if they were due, then the run's loot.
class ChapterCompletePanelPresenter final : public PanelPresenter<ChapterCompletePanelView> {
    enum class ChestContent { OneTimeRewards, Loot, Nothing };

    void InitializeView() override;
    void OnBeforeOpen() override;
    void OnBeforeClose() override;

    void SetupChest(bool hasOneTimeRewards);
    void ShowBossEventResult();
    /// Whether the event of the run has ended by now, as far as the device can tell: a new server time may have
    /// moved the event on, or the countdown to its end ran out.
    bool HasBossEventEnded(const std::string& eventId) const;
    void OnChestTapped();
    void OpenChest();
    void OnChestOpened();
    void ShowOneTimeRewards();
    void ShowChapterLoot();
    void OnDoubled();
    Task<> ShowTutorialBubble();
    void ShowOpeningTitle();
    std::string OpeningTitle() const;
    std::string LootTitle() const;
    void Leave();
    void TrackRun();

    RunCompletionModel& _completion = Inject();
    LootTiles& _tiles = Inject();
    ILevelModel& _level = Inject();
    ILevelStateModel& _levelState = Inject();
    ILevelRewardModel& _rewards = Inject();
    ITutorialPersistence& _tutorial = Inject();
    ISocialMatchStatisticsModel& _matchStatistics = Inject();
    IGameplayStatisticsPanelModel& _statistics = Inject();
    ISceneManagementService& _scenes = Inject();
    ISavegameService& _savegames = Inject();
    IBackButtonService& _backButton = Inject();
    IAudioService& _audio = Inject();
    IParticlesService& _particles = Inject();
    INoAdsModel& _noAds = Inject();
    IAdventurePersistence& _adventure = Inject();
    IAdventurePassPopupModel* _adventurePass = InjectOptional();
    IBossEventDamageTrackingModel& _bossDamage = Inject();
    IBossEventFeaturePersistence& _bossScores = Inject();
    const IBossEventFeatureModel& _bossModel = Inject();
    const IBossEventConfig& _bossEvent = Inject();
    const AreaConfig& _areas = Inject();
    IDoubleRewardsPresenterFactory& _offersFactory = Inject();
    DoubleRewardsPresenter* _offers = nullptr;
    ChestContent _nextContent = ChestContent::Nothing;
    /// As they were before the win was recorded.
    int _chapter = 0;
    bool _isTutorialLevel = false;
    bool _hasLeft = false;
    bool _isTracked = false;
};

} // namespace brackwold
