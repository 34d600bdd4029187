/*
 * Lists the leagues from the highest down and sets a progress bar and the scroll position to the
 * guild's own. InitializeView spawns the rows, then UpdateBar waits a frame, fits the bar to the
 * list and calls SetProgress. Each opening runs UpdateBar again, since the league may have
 * changed.
 */
#include "game/online/guilds/info/guild_league_info_panel.h"

#include "base/tasks/waits.h"
#include "engine/scene/i_view_pool.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/schedule/schedule_override.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

namespace {

/// What the bar leaves free of the list's height.
constexpr float BarInset = 60;
constexpr int HighestSnappedLeague = 9;

} // namespace

void GuildLeagueInfoItemView::SetLeague(int league, int maxRewards, bool isCurrentLeague) {
    _league->SetText(Formatter::Amount(league));
    _rewards->SetText(Formatter::MaxRewards(maxRewards, CurrencyType::GuildToken));
    _current->SetActive(isCurrentLeague);
}

void GuildLeagueInfoPanelView::SetProgress(int league) {
    // League 1 gives 0.05, league 4 gives 0.35 and league 10 gives 0.95.
    SliderLeagueProgress->SetValue(static_cast<float>(league - 1) * 0.1f + 0.05f);
    const auto& rows = Content->Children();
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return;
    // Relies on the descending order of the rows. With ten rows, league 3 gives index 6, which
    // holds league 4, the one above. League 10 is capped to 9 and gives index 0; the lower bound
    // covers shorter lists.
    const int index = std::max(0, count - 1 - std::min(league, HighestSnappedLeague));
    if (const Widget* row = rows[static_cast<std::size_t>(index)]->Get<Widget>())
        ScrollRect->ScrollTo(*row, false, 0);
}

int GuildLeagueInfoPanelPresenter::GuildLeague() const {
    const auto& guild = _guildModel.CurrentGuild().Value().GuildInfo;
    return guild ? std::max(1, guild->GuildLeague) : 1;
}

void GuildLeagueInfoPanelPresenter::InitializeView() {
    const auto& leagues = _schedule.Config().LeagueSettings;
    const int current = GuildLeague();
    for (int i = static_cast<int>(leagues.size()) - 1; i >= 0; --i) {
        const auto& tiers = leagues[static_cast<std::size_t>(i)].RewardsTier;
        // The last tier supplies the reward shown, or 0 without tiers.
        _rows.Spawn(Lifetime(), View().Content)
            .SetLeague(i + 1, tiers.empty() ? 0 : tiers.back().TokenReward, i + 1 == current);
    }
    UpdateBar().Forget();
}

Task<> GuildLeagueInfoPanelPresenter::OpenAsync() {
    UpdateBar().Forget();
    co_await PanelPresenter::OpenAsync();
}

Task<> GuildLeagueInfoPanelPresenter::UpdateBar() {
    // Newly spawned rows need a frame before the content's height is read.
    co_await NextFrame(Lifetime().Token());
    GuildLeagueInfoPanelView& view = View();
    const float length = std::max(0.0f, view.Content->Get<Widget>()->Height() - BarInset);
    view.SliderRectTransform->SetHeight(length);
    view.SliderLeagueProgress->SetHeight(length);
    view.SetProgress(GuildLeague());
}

} // namespace brackwold
