#pragma once

#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/economy/item_dto.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <string>

namespace brackwold {

class GenericRewardsPanelTrigger;
class IAuthenticationService;
class IEnvironmentProvider;
class ILeaderboardModel;
class ILeaderboardPanelTrigger;
class ILogger;
class INetworkConnectionProvider;
class IProgressPersistence;
class ISceneManagementService;
class ISocialModel;
class IScalableRewardsCalculator;
class ITimeLimitedEventModel;
class ITimeLimitedEventPanelPresenter;
class ITimeLimitedEventPersistence;
class ITimeLimitedEventRewardsModel;
class ITutorialModel;
class TimeLimitedEventConfig;
template <typename T>
class IViewPool;

// --- League overview ----------------------------------------------------------------------------------------------

/// One league of the overview: its number, its name, a mark on the player's own, and what its medals pay.
class DungeonLeagueInfoItemView final : public Component {
public:
    ReactiveButton* RewardsButton() const { return _rewardsButton; }
    void SetLeague(int league, const std::string& name, bool isCurrent) {
        _league->SetText(std::to_string(league));
        _maxRewards->SetText(name);
        _currentLeague->SetActive(isCurrent);
    }

private:
    Label* _maxRewards = nullptr;
    Widget* _currentLeague = nullptr;
    Label* _league = nullptr;
    ReactiveButton* _rewardsButton = nullptr;

public:
    COMPONENT(DungeonLeagueInfoItemView, _maxRewards, _currentLeague, _league, _rewardsButton);
};

class DungeonLeagueInfoPanelView final : public PanelView {
public:
    Widget* Content = nullptr;
    ProgressBar* SliderLeagueProgress = nullptr;
    ScrollView* ScrollRect = nullptr;
    /// Added to the bar, so that it reaches the middle of the player's row.
    float F = 0;

    void SetProgress(int league, int leagueCount);

    COMPONENT(DungeonLeagueInfoPanelView, Content, SliderLeagueProgress, ScrollRect, F);
};

/// Every league, the highest at the top, with a bar that shows how far up the player is.
class DungeonLeagueInfoPanelPresenter final : public PanelPresenter<DungeonLeagueInfoPanelView> {
public:
    Task<> OpenAsync() override;

private:
    void InitializeView() override;
    Task<> UpdateBar();
    void UpdateRewards();
    ItemList GetRewardsForLeague(int league) const;

    const TimeLimitedEventConfig& _config = Inject();
    ITimeLimitedEventModel& _event = Inject();
    IViewPool<DungeonLeagueInfoItemView>& _rows = Inject();
    GenericRewardsPanelTrigger& _rewardsPanel = Inject();
    const IScalableRewardsCalculator& _scalableRewards = Inject();
    TransientDisposer _shownRows{Lifetime()};
};

// --- Voluntary demotion -------------------------------------------------------------------------------------------

class TimeLimitedEventDemotePanelView final : public PanelView {
public:
    ReactiveButton* DemoteButton = nullptr;
    Label* CurrentLeague = nullptr;
    Label* LeagueAfterDemote = nullptr;

    void SetCurrentLeague(int league) {
        CurrentLeague->SetText(std::to_string(league));
        LeagueAfterDemote->SetText(std::to_string(std::max(league - 1, 1)));
    }

    COMPONENT(TimeLimitedEventDemotePanelView, DemoteButton, CurrentLeague, LeagueAfterDemote);
};

/// Lets a player early in an event, before the Bronze medal, step down one league once.
class TimeLimitedEventDemotePanelPresenter final : public PanelPresenter<TimeLimitedEventDemotePanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void Demote();

    ITimeLimitedEventRewardsModel& _rewards = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    ITimeLimitedEventPanelPresenter& _eventPanel = Inject();
};

// --- Summary of the last event ------------------------------------------------------------------------------------

class ITimeLimitedEventSummaryModel {
public:
    virtual ~ITimeLimitedEventSummaryModel() = default;

    virtual int Participants() const = 0;
    /// The best medal claimed: 0 is Iron.
    virtual int RewardTier() const = 0;
    /// The share of the other participants ranked below the player, in percent.
    virtual int BetterThan() const = 0;
    virtual int Position() const = 0;
    virtual const ReactiveProperty<bool>& SummaryAvailable() const = 0;
    virtual void SetSummaryViewed() = 0;
    virtual int EventId() const = 0;
};

class ICheatTimeLimitedEventSummaryModel {
public:
    virtual ~ICheatTimeLimitedEventSummaryModel() = default;
    virtual void ShowSummaryFor(int eventId) = 0;
};

/// Prepares, from the ended event's board, the summary of an event in which the player claimed a medal. Without a
/// connection, a sign-in or the player's row on the board it stays due, and is tried again later.
class TimeLimitedEventSummaryModel final : public ITimeLimitedEventSummaryModel,
                                           public ICheatTimeLimitedEventSummaryModel,
                                           public IInitializable,
                                           public TaskOwner {
public:
    void Initialize() override;

    int Participants() const override { return _participants; }
    int RewardTier() const override { return _rewardTier; }
    int BetterThan() const override { return _betterThan; }
    int Position() const override { return _position; }
    const ReactiveProperty<bool>& SummaryAvailable() const override { return _summaryAvailable; }
    void SetSummaryViewed() override;
    int EventId() const override { return _eventId; }
    void ShowSummaryFor(int eventId) override { PrepareSummary(eventId).Forget(); }

    /// The share of the others that a position beats, halves rounded to even.
    static int BetterThanPercent(int participants, int position);

private:
    Task<> PrepareSummary(int eventId);

    IDisposer& _disposer = Inject();
    const IEnvironmentProvider& _environment = Inject();
    INetworkConnectionProvider& _network = Inject();
    IAuthenticationService& _authentication = Inject();
    ILeaderboardModel& _leaderboards = Inject();
    IProgressPersistence& _progress = Inject();
    ISocialModel& _social = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    ILogger& _logger = Inject();
    TransientDisposer _watch{_disposer};
    ReactiveProperty<bool> _summaryAvailable;
    int _eventId = 0;
    int _rewardTier = 0;
    int _participants = 0;
    int _position = 0;
    int _betterThan = 0;
};

class TimeLimitedEventSummaryPanelView final : public PanelView {
public:
    Label* SummaryText = nullptr;
    Label* LeagueText = nullptr;
    Image* Image = nullptr;
    ReactiveButton* RankingButton = nullptr;

    COMPONENT(TimeLimitedEventSummaryPanelView, SummaryText, LeagueText, Image, RankingButton);
};

/// Shows the summary once, at a quiet moment of the main screen: no panel open, no lesson, no run to go back to.
class TimeLimitedEventSummaryPanelPresenter final : public PanelPresenter<TimeLimitedEventSummaryPanelView> {
public:
    void Initialize() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    Task<> WatchSummary();
    Task<> ShowSummary();

    IPanelManagementService& _panels = Inject();
    ILeaderboardPanelTrigger& _leaderboard = Inject();
    const TimeLimitedEventConfig& _config = Inject();
    IProgressPersistence& _progress = Inject();
    ISceneManagementService& _scenes = Inject();
    ITutorialModel& _tutorial = Inject();
    ITimeLimitedEventSummaryModel& _model = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    TransientDisposer _watch{Lifetime()};
};

} // namespace brackwold
