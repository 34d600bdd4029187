/*
 * Fills and opens two panels on request of the panel model: the result of a settled event and the
 * overview of its leagues. Each presenter subscribes in Initialize and keeps the event id of the
 * request, since the hooks that run on opening take no arguments. The result is written to the
 * view before its panel opens. The overview spawns its rows on opening and sets its bar a frame
 * later, when their sizes can be measured.
 */
#include "game/modes/boss_event/ui/boss_event_result_panels.h"

#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/canvas/widget.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/tiles/i_rewards_group_filler.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

#include <algorithm>

namespace brackwold {

void BossEventRewardPanelPresenter::Initialize() {
    _model.OnOpenRewardsPanel()
        .Subscribe([this](const BossEventRewardPanelData& data) { Show(data); })
        .AddTo(Lifetime());
}

void BossEventRewardPanelPresenter::InitializeView() {
    BossEventRewardPanelView& view = View();
    view.RankingButton->OnButtonClicked().Subscribe([this] { _model.OpenLeaderboard(_eventId); }).AddTo(Lifetime());
    view.ContinueButton->OnButtonClicked()
        .Subscribe([this] { Panels().CloseAllPanelsAndOpenAsync(TypeIdOf<BossEventPanelView>).Forget(); })
        .AddTo(Lifetime());
}

void BossEventRewardPanelPresenter::OnBeforeOpen() {
    // OpenDisposer bounds both subscriptions to the time that the panel is open; either change can
    // alter what ShowRankingButton finds for the kept id.
    _config.OnConfigOverride().Subscribe([this] { ShowRankingButton(); }).AddTo(OpenDisposer());
    _model.CurrentId().Subscribe([this](const std::string&) { ShowRankingButton(); }).AddTo(OpenDisposer());
}

void BossEventRewardPanelPresenter::ShowRankingButton() {
    View().RankingButton->SetActive(_model.BossEventFeatureModel().GetPlayedEvent(_eventId) &&
                                    _persistence.TryGetSavegame(_eventId));
}

void BossEventRewardPanelPresenter::Show(const BossEventRewardPanelData& data) {
    BossEventRewardPanelView& view = View();
    // Must be set before the panel opens, because ShowRankingButton looks up the event by it.
    _eventId = data.Savegame.Id;
    view.RankText->SetText(Formatter::Rank(data.PlayerRank, data.MaxRank));
    // Only the promoted branch turns the effects on, so those of an earlier promotion are cleared
    // first.
    view.SetIsPromoted(false);
    view.SetRankBadge(data.PlayerRank);
    // The same rules by which the settling moved the player; one missing from the board stays where he was.
    const BossLeagueTransitionResult& transition = data.LeagueTransitionResult;
    // Starts from the league the event was played in: from 3, a promotion shows 4 and a demotion
    // 2. Promotion is tested first, and a rank that meets neither rule leaves 3 with an empty
    // subtitle.
    int league = data.Savegame.LeagueOnStart;
    std::string subtitle;
    if (transition.GetShouldPromote(data.PlayerRank)) {
        subtitle = ScriptLocalization::promoted();
        view.SetIsPromoted(true);
        ++league;
    } else if (transition.GetShouldDemote(data.PlayerRank)) {
        subtitle = Colorize(ScriptLocalization::demoted(), Colors::RedText);
        --league;
    }
    view.LeagueSubtitleText->SetText(subtitle);
    view.LeagueNumberText->SetText(Formatter::Amount(league));
    view.LeagueNameText->SetText(_config.GetLeagueName(league));
    view.SetRewardsVisible(!data.Rewards.empty());
    _rewardTiles.Show(*view.RewardTiles, data.Rewards, false, {});
    Panels().OpenAndReturnAsync(ViewType()).Forget();
}

void BossEventLeagueInfoPanelPresenter::Initialize() {
    _model.OnOpenLeaguesOverview()
        .Subscribe([this](const std::pair<std::string, int>& request) {
            _eventId = request.first;
            _currentLeague = request.second;
            Open();
        })
        .AddTo(Lifetime());
}

// With 5 rows and league 4, the bar fills to (4 - 1) / (5 - 1) = 0.75 and the row scrolled to is 5
// - 4 = 1, the second from the top. This relies on one row per league, highest first, as
// OnBeforeOpen spawns them.
void BossEventLeagueInfoPanelView::SetProgress(int league) {
    const std::span<Node* const> rows = Content->GetNode().Children();
    const int count = static_cast<int>(rows.size());
    if (count == 0)
        return;
    // The bar runs from the middle of the lowest row to the middle of the highest.
    const float rowHeight = Widget::Of(*rows.front()).Size().Y;
    SliderLeagueProgress->SetHeight(std::max(0.0F, Content->Size().Y - rowHeight));
    // A single row would divide by zero, so it counts as a full bar.
    SliderLeagueProgress->SetValue(count == 1 ? 1 : static_cast<float>(league - 1) / static_cast<float>(count - 1));
    const int row = std::clamp(count - league, 0, count - 1);
    ScrollRect->ScrollTo(Widget::Of(*rows[static_cast<std::size_t>(row)]));
}

void BossEventLeagueInfoPanelPresenter::OnBeforeOpen() {
    const BossEventRewardsData& table = _model.BossEventFeatureModel().GetRewards(_eventId);
    for (int league = static_cast<int>(table.RewardsPerLeague.size()); league >= 1; --league) {
        std::string lines;
        for (const ItemDto& item : _rewards.ReplaceDTOs(table.GetRewardsForLeague(league).GetUnscaledRewardsForRank(1),
                                                        ScalableMethod::GameRewards, true)) {
            const ItemData& data = _catalog.GetItem(item.Id);
            if (!lines.empty())
                lines += "\n";
            lines += Formatter::GetItemInlineIcon(data) + " " +
                     Formatter::GetItemDtoNameAndDescription(data, item.Amount).Description;
        }
        // Tied to OpenDisposer so that rows do not pile up over several openings; SetProgress
        // takes the number of leagues from the children.
        BossEventLeagueInfoItemView& row = _rows.Spawn(OpenDisposer(), &View().Content->GetNode());
        row.SetLeague(league, _config.GetLeagueName(league), league == _currentLeague, lines);
    }
}

Task<> BossEventLeagueInfoPanelPresenter::OpenAsync() {
    // The opening is started here but awaited last, so the bar and the scroll position are set
    // while the panel is still opening.
    Task<> opening = PanelPresenter::OpenAsync();
    // The rows have their places one frame later.
    co_await AwaitFrames(1);
    View().SetProgress(_currentLeague);
    co_await std::move(opening);
}

} // namespace brackwold
