#pragma once

#include "game/modes/dungeon/i_time_limited_event_panel_presenter.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/modes/dungeon/panels/dungeon_event_views.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IBackButtonService;
class IDeepLinkService;
class IEventHubNotificationModel;
class ILeaderboardPanelTrigger;
class IHeroQuickSwapPanelTrigger;
class ILevelStarterModel;
class ILevelStateModel;
class IRewardTargetsService;
class ITimeLimitedEventModel;
class ITimeLimitedEventPersistence;
class IRewardsGroupFiller;
class TimeLimitedEventConfig;
class TimeLimitedEventBubblePresenter;
class HudResourcesPresenter;
class HudResourcesView;
class RewardsReceivedPanelTrigger;
template <typename T, typename... Args>
class IFactory;

/// The league event's panel: the league, the experience on a bar of four quarters, the four medals with their claim
/// buttons, the time left, and play. A new event, or a step down, first shows the welcome overlay.
class DungeonEventPanelPresenter final : public PanelPresenter<DungeonEventPanelView>,
                                         public ITimeLimitedEventPanelPresenter {
public:
    static constexpr const char* DungeonMode = "dungeonMode";

    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;
    void ShowWelcomeScreen() override;

    /// The bar's fill for an amount of experience: each quarter belongs to a medal, and within it the amount is read
    /// against that medal's threshold, so the bar sits on a quarter mark exactly at a threshold.
    static float CalculateFill(std::int64_t amount, const std::vector<std::int64_t>& thresholds);

private:
    void InitializeView() override;
    void SetupEventTierRewards();
    void ScrollToCurrentMedal();
    void UpdatePlayButtonText(const PlayPayment& payment);
    void UpdateClaimButtons();
    void UpdateDemoteButton();
    /// Back hides the welcome overlay while it shows, as a tap on it does, and then closes the panel.
    void SetWelcomeVisible(bool visible);
    bool IsTopMost() const;
    std::vector<std::int64_t> Thresholds() const;

    ITimeLimitedEventModel& _event = Inject();
    const IBackButtonService& _backButton = Inject();
    ITimeLimitedEventRewardsModel& _rewards = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    const TimeLimitedEventConfig& _config = Inject();
    ILevelStarterModel& _levelStarter = Inject();
    ILevelStateModel& _levelState = Inject();
    IFactory<HudResourcesPresenter&, HudResourcesView&, IDisposer&>& _resourceBars = Inject();
    IRewardsGroupFiller& _rewardGroups = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IHeroQuickSwapPanelTrigger& _heroQuickSwap = Inject();
    IDeepLinkService& _deepLinks = Inject();
    ILeaderboardPanelTrigger& _leaderboard = Inject();
    IEventHubNotificationModel& _badges = Inject();
    IFactory<TimeLimitedEventBubblePresenter&, DungeonEventPanelView&, IDisposer&>& _bubbles = Inject();
    TransientDisposer _medals{Lifetime()};
};

} // namespace brackwold
