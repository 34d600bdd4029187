#pragma once

#include "base/tasks/task.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/economy/item_dto.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <string>

namespace brackwold {

class GenericRewardsPanelTrigger;
class IScalableRewardsCalculator;
class ITimeLimitedEventModel;
class TimeLimitedEventConfig;
template <typename T>
class IViewPool;

/// One league of the overview: its number, its name, a mark on the player's own, and what its medals pay.
class DungeonLeagueInfoItemView final : public Component {
public:
    ReactiveButton* RewardsButton() const { return _rewardsButton; }
    void SetLeague(int league, const std::string& name, bool isCurrent) {
        _league->SetText(Formatter::Amount(league));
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

} // namespace brackwold
