#include "game/modes/boss_event/ui/boss_event_result_panels.h"

#include "base/text/decoration.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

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

void BossEventRewardPanelPresenter::Show(const BossEventRewardPanelData& data) {
    BossEventRewardPanelView& view = View();
    _eventId = data.Savegame.Id;
    view.RankText->SetText(Formatter::Rank(data.PlayerRank, data.MaxRank));
    view.SetIsPromoted(false);
    view.SetRankBadge(data.PlayerRank);
    // The same rules by which the settling moved the player; one missing from the board stays where he was.
    const BossLeagueTransitionResult& transition = data.LeagueTransitionResult;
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
    view.LeagueNumberText->SetText(std::to_string(league));
    view.LeagueNameText->SetText(_config.GetLeagueName(league));
    view.RewardGroup->SetActive(!data.Rewards.empty());
    std::string rewards;
    for (const ItemDto& item : data.Rewards) {
        const ItemData& itemData = _catalog.GetItem(item.Id);
        rewards += (rewards.empty() ? "" : "   ") + Formatter::GetItemInlineIcon(itemData) + " " +
                   Formatter::FormattedNumber(static_cast<double>(item.Amount), true);
    }
    view.Rewards->SetText(rewards);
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
        BossEventLeagueInfoItemView& row = _rows.Spawn(OpenDisposer(), View().Content);
        row.SetLeague(league, _config.GetLeagueName(league), league == _currentLeague, lines);
    }
}

} // namespace brackwold
