#include "game/modes/boss_event/ui/boss_event_leaderboard_panel.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "engine/text/rich_text.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/ui/i_boss_event_panel_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/social_picture.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"

#include <algorithm>

namespace brackwold {

void BossEventLeaderboardEntry::SetSeparator(const std::string& text) {
    Entry->SetActive(text.empty());
    Separator->SetActive(!text.empty());
    Separator->SetText(text);
    if (!text.empty())
        Bg->SetSprite(SeparatorBg);
}

void BossEventLeaderboardPanelPresenter::Initialize() {
    _model.OnOpenLeaderboard().Subscribe([this](const std::string& id) { OpenForEvent(id); }).AddTo(Lifetime());
}

void BossEventLeaderboardPanelPresenter::InitializeView() {
    BossEventLeaderboardPanelView& view = View();
    _list = &_lists.Create(*view.List);
    _list->FillWith([this](BossEventLeaderboardEntry& row, int index) {
        if (index >= static_cast<int>(_rows.size()))
            return;
        const ListRow& shown = _rows[static_cast<std::size_t>(index)];
        row.SetSeparator(shown.Separator);
        if (shown.Entry >= 0)
            Fill(row, _entries[static_cast<std::size_t>(shown.Entry)], shown.Entry + 1, false, true);
    });
    _list->Setup({.ItemHeight = RowHeight, .Spacing = RowSpacing, .Total = 0});
    view.LeagueButton->OnButtonClicked()
        .Subscribe([this] { _model.OpenLeaguesOverview(_eventId, _league); })
        .AddTo(Lifetime());
}

void BossEventLeaderboardPanelPresenter::OpenForEvent(const std::string& eventId) {
    const BossEventSettings* settings = _config.GetConfigForEvent(eventId);
    const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
    if (!settings || !record) {
        _logger.Error("Failed to open leaderboard for event {}", eventId);
        return;
    }
    _eventId = eventId;
    _league = record->LeagueOnStart;
    if (const BossEventSettings* visible = _model.VisibleEvent().Value())
        _feature.TryRefreshLeaderboard(visible->Id);
    Panels().OpenAndReturnAsync(ViewType()).Forget();
}

void BossEventLeaderboardPanelPresenter::OnBeforeOpen() {
    BossEventLeaderboardPanelView& view = View();
    _leaderboardDisposer.Clear();
    view.SetIsLoading(true);
    _resourceBars.Create(*view.HudResources, OpenDisposer());
    view.LeagueNumber->SetText(std::to_string(_league));
    view.LeagueName->SetText(ScriptLocalization::league() + " " + std::to_string(_league) + " - " +
                             _config.GetLeagueName(_league));
    _feature.GetLeaderboard(_eventId)
        .SamplePerFrame()
        .Subscribe([this](const BossEventLeaderboard& entries) { ShowLeaderboard(*entries); })
        .AddTo(OpenDisposer());
    _model.SecondsLeft()
        .Subscribe([this](double seconds) {
            Label& time = *View().TimeText;
            if (_feature.State().Value() == BossEventStateType::Active)
                time.SetText(Formatter::EventCountDown(seconds, true));
            else if (_eventId == _feature.CurrentId().Value())
                time.SetText(Formatter::EventCountDown(seconds, false));
            else
                time.SetText(ScriptLocalization::event_finished());
        })
        .AddTo(OpenDisposer());
}

void BossEventLeaderboardPanelPresenter::ShowLeaderboard(const std::vector<LeaderboardEntry>& entries) {
    BossEventLeaderboardPanelView& view = View();
    _leaderboardDisposer.Clear();
    _entries = entries;
    const int count = static_cast<int>(entries.size());
    if (count == 0) {
        view.SetIsLoading(true);
        return;
    }
    view.SetIsLoading(false);

    const BossEventPerLeagueRewardsData& table = _feature.GetRewards(_eventId).GetRewardsForLeague(_league);
    // Written once for each rank, as rows are filled again whenever they scroll into sight.
    _rewardsTextPerRank.assign(1, {});
    for (int rank = 1; rank <= count; ++rank)
        _rewardsTextPerRank.push_back(RewardsText(
            _rewards.ReplaceDTOs(table.GetUnscaledRewardsForRank(rank), ScalableMethod::GameRewards, true)));

    const int top = static_cast<int>(view.TopEntries.size());
    const std::string userId = _social.UserId();
    for (int index = 0; index < top; ++index) {
        BossEventLeaderboardEntry& row = *view.TopEntries[static_cast<std::size_t>(index)];
        row.SetActive(index < count);
        if (index < count) {
            row.SetSeparator({});
            Fill(row, entries[static_cast<std::size_t>(index)], index + 1, false, true);
        }
    }

    _rows.clear();
    for (int index = top; index < count; ++index)
        _rows.push_back({.Entry = index});
    const BossLeagueTransitionResult transition = _feature.GetLeagueTransitionResult(_league, count);
    const auto insertAt = [this, count](int at, std::string text) {
        const int clamped = std::clamp(at, 0, std::max(count - 1, 0));
        _rows.insert(_rows.begin() + std::min(clamped, static_cast<int>(_rows.size())),
                     ListRow{.Separator = std::move(text)});
    };
    if (transition.DemotionEnabled())
        insertAt(count - transition.DemotionCount - top, ScriptLocalization::league_demotion_zone());
    if (transition.PromotionEnabled())
        insertAt(transition.PromotionCount - top, ScriptLocalization::league_promotion_zone());
    else if (_league < transition.MaxLeague)
        insertAt(0, FormatText(ScriptLocalization::boss_event_ranking_disabled(),
                               std::to_string(transition.MinParticipantsForPromotion)));
    _list->UpdateTotalCount(static_cast<int>(_rows.size()));

    const auto own = std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    LeaderboardEntry footer;
    if (own != entries.end())
        footer = *own;
    const int ownRank = own == entries.end() ? count : static_cast<int>(own - entries.begin()) + 1;
    view.PlayerFooterInfo->SetSeparator({});
    Fill(*view.PlayerFooterInfo, footer, ownRank, true, footer.Highscore > 0);
    if (own == entries.end())
        view.PlayerFooterInfo->SetIsPlayer(true);
}

void BossEventLeaderboardPanelPresenter::Fill(BossEventLeaderboardEntry& row, const LeaderboardEntry& entry, int rank,
                                              bool isFooter, bool isRewardsEligible) {
    // Names are other players' own words: never markup.
    std::string name = EscapeRichText(entry.Name.value_or(""));
    if (entry.BattlePass && entry.BattlePass->BattlePassType == 1)
        name = Colorize(name, Colors::BattlePassNameYellow);
    row.Name->SetText(name);
    row.Score->SetText(Formatter::Minified(static_cast<double>(entry.Highscore)));
    row.Rank->SetText(std::to_string(rank));
    ShowPicture(*row.Avatar, entry.Picture.value_or(""), _heroes);
    row.SetIsPlayer(entry.UID == _social.UserId());
    row.SetIsRewardsEligible(isRewardsEligible);
    row.SetHideAvatar(!isFooter && entry.Highscore == 0);
    row.Rewards->SetText(rank >= 1 && rank < static_cast<int>(_rewardsTextPerRank.size())
                             ? _rewardsTextPerRank[static_cast<std::size_t>(rank)]
                             : std::string());
    // Rows are pooled: each is wired once, and opens whoever it shows at the time of the tap.
    const bool isNew = !_shownPlayer.contains(&row);
    _shownPlayer[&row] = entry.UID.value_or("");
    if (isNew) {
        row.Button->OnButtonClicked()
            .Subscribe([this, &row] {
                if (const std::string& userId = _shownPlayer[&row]; !userId.empty())
                    _profiles.OpenPlayer(userId);
            })
            .AddTo(Lifetime());
    }
}

std::string BossEventLeaderboardPanelPresenter::RewardsText(const ItemList& rewards) const {
    std::string text;
    for (const ItemDto& item : rewards) {
        if (!text.empty())
            text += "  ";
        text += Formatter::GetItemInlineIcon(_catalog.GetItem(item.Id)) +
                Formatter::Minified(static_cast<double>(item.Amount));
    }
    return text;
}

} // namespace brackwold
