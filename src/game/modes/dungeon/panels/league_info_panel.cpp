/*
 * Fills the league list and places a progress bar beside it. Each opening rebuilds the rows
 * through UpdateRewards, while UpdateBar waits a frame and then measures the filled list, sizes
 * the bar and scrolls to the player. The rows and their click handlers live in _shownRows, which
 * is cleared before each rebuild.
 */
#include "game/modes/dungeon/panels/league_info_panel.h"

#include "base/tasks/waits.h"
#include "engine/scene/i_view_pool.h"
#include "engine/scene/node.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/time_limited_event_config.h"

#include <algorithm>

namespace brackwold {

namespace {

/// The bar ends this far short of the list's height.
constexpr float BarInset = 60;

} // namespace

void DungeonLeagueInfoPanelView::SetProgress(int league, int leagueCount) {
    // League 1 gives F alone; league 4 of 10 gives 0.3 + F.
    SliderLeagueProgress->SetValue(static_cast<float>(league - 1) / static_cast<float>(leagueCount) + F);
    const std::span<Node* const> rows = Content->GetNode().Children();
    // Rows run from the highest league down, so this picks the row one above the player's. With 10
    // rows, league 4 gives 9 - 4 = 5, which is league 5's row. The cap at leagueCount - 1 makes
    // league 10 give row 0, its own.
    const int row = std::max(0, static_cast<int>(rows.size()) - 1 - std::min(league, leagueCount - 1));
    // An empty list still yields row 0, which this test rejects.
    if (row < static_cast<int>(rows.size()))
        if (auto* widget = rows[static_cast<std::size_t>(row)]->Get<Widget>())
            ScrollRect->ScrollTo(*widget, false, 0);
}

void DungeonLeagueInfoPanelPresenter::InitializeView() {
    UpdateBar().Forget();
}

Task<> DungeonLeagueInfoPanelPresenter::OpenAsync() {
    Task<> opening = PanelPresenter::OpenAsync();
    // Started before the rows exist, but its one-frame wait puts the measuring after
    // UpdateRewards.
    UpdateBar().Forget();
    UpdateRewards();
    co_await std::move(opening);
}

Task<> DungeonLeagueInfoPanelPresenter::UpdateBar() {
    // The rows' layout is current one frame later.
    co_await AwaitFrames(1);
    DungeonLeagueInfoPanelView& view = View();
    view.SliderLeagueProgress->SetHeight(std::max(0.0f, view.Content->Size().Y - BarInset));
    view.SetProgress(_event.CurrentLeague().Value(), static_cast<int>(_config.LeagueSettings().size()));
}

void DungeonLeagueInfoPanelPresenter::UpdateRewards() {
    // Without this, reopening would add a second set of rows to the first.
    _shownRows.Clear();
    const auto& leagues = _config.LeagueSettings();
    for (int i = static_cast<int>(leagues.size()) - 1; i >= 0; --i) {
        DungeonLeagueInfoItemView& row = _rows.Spawn(_shownRows, &View().Content->GetNode());
        const auto& league = leagues[static_cast<std::size_t>(i)];
        row.SetLeague(i + 1, league.LeagueName(), i + 1 == _event.CurrentLeague().Value());
        // The rewards are worked out while the row is built and held by the handler, so a click
        // shows them as they were at that moment.
        row.RewardsButton()
            ->OnButtonClicked()
            .Subscribe([this, items = GetRewardsForLeague(i + 1), name = league.LeagueName()] {
                _rewardsPanel.Show(items, name);
            })
            .AddTo(_shownRows);
    }
}

ItemList DungeonLeagueInfoPanelPresenter::GetRewardsForLeague(int league) const {
    ItemList items;
    for (const RewardsTierMapping& tier : _config.GetLeagueSettings(league).TierRewards)
        items.insert(items.end(), tier.TierRewards.begin(), tier.TierRewards.end());
    return _scalableRewards.CombineAndReplaceDTOs(items, ScalableMethod::GameRewards, true);
}

} // namespace brackwold
