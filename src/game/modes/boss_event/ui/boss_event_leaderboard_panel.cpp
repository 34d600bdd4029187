/*
 * Shows the group's board of one boss event: fixed rows for the best places, a scrolling list for
 * the rest, and a footer for the player. OpenForEvent stores the event and league before it opens
 * the panel, because OnBeforeOpen and everything after it read them. Each board that arrives goes
 * through ShowLeaderboard, which scales the rewards first, as Fill looks them up by rank for all
 * three kinds of row. ListRows then places the promotion and demotion lines among the scrolling
 * rows.
 */
#include "game/modes/boss_event/ui/boss_event_leaderboard_panel.h"

#include "base/format/format_text.h"
#include "engine/text/rich_text.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/ui/i_boss_event_panel_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/social_picture.h"
#include "game/shop/battle_pass/battle_pass_data.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/item_formatter.h"
#include "game/ui/widgets/speech_bubble.h"

#include <algorithm>

namespace brackwold {

// Sets both colours, since a reused row may still carry the yellow of the entry it showed before.
void BossEventLeaderboardEntry::SetIsBattlePassOwner(bool isOwner) {
    Name->SetColor(isOwner ? Colors::BattlePassNameYellow : Color::White());
}

void BossEventLeaderboardPanelPresenter::Initialize() {
    _model.OnOpenLeaderboard().Subscribe([this](const std::string& id) { OpenForEvent(id); }).AddTo(Lifetime());
}

void BossEventLeaderboardPanelPresenter::InitializeView() {
    // Long lists measure each kind of row once.
    _entryHeight = MeasureRow(_entryPool);
    _zoneHeight = MeasureRow(_zonePool);
    _noticeHeight = MeasureRow(_noticePool);
    View()
        .LeagueButton->OnButtonClicked()
        .Subscribe([this] { _model.OpenLeaguesOverview(_eventId, _league); })
        .AddTo(Lifetime());
}

// Needs both the event's settings and the player's record of it; if either is missing, the panel
// stays closed and an error is logged.
void BossEventLeaderboardPanelPresenter::OpenForEvent(const std::string& eventId) {
    const BossEventSettings* settings = _feature.GetPlayedEvent(eventId);
    const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
    if (!settings || !record) {
        _logger.Error("Failed to open leaderboard for event {}", eventId);
        return;
    }
    _eventId = eventId;
    // The league the event was started in, not the current one, which a promotion or demotion may
    // have changed since. Names, rewards and zones all go by it.
    _league = record->LeagueOnStart;
    if (const BossEventSettings* visible = _model.VisibleEvent().Value())
        _feature.TryRefreshLeaderboard(visible->Id);
    Panels().OpenAndReturnAsync(ViewType()).Forget();
}

void BossEventLeaderboardPanelPresenter::OnBeforeOpen() {
    BossEventLeaderboardPanelView& view = View();
    // Drops what the rows of the last opening were still subscribed to.
    _leaderboardDisposer.Clear();
    view.SetIsLoading(true);
    _resourceBars.Create(*view.HudResources, OpenDisposer());
    view.LeagueNumber->SetText(Formatter::Amount(_league));
    view.LeagueName->SetText(ScriptLocalization::league() + " " + Formatter::Amount(_league) + " - " +
                             _config.GetLeagueName(_league));
    // Bound to this opening, so a board that arrives after the panel closes does not fill its
    // rows.
    _feature.GetLeaderboard(_eventId)
        .SamplePerFrame()
        .Subscribe([this](const BossEventLeaderboard& entries) { ShowLeaderboard(entries); })
        .AddTo(OpenDisposer());
    // The countdown is the running event's: the board of one that has ended, opened from its result or left open
    // across its end, says that it is over rather than count down to the end of the next.
    _model.SecondsLeft()
        .Subscribe([this](double seconds) {
            Label& time = *View().TimeText;
            if (_eventId != _feature.CurrentId().Value())
                time.SetText(ScriptLocalization::event_finished());
            else
                time.SetText(
                    Formatter::EventCountDown(seconds, _feature.State().Value() == BossEventStateType::Active));
        })
        .AddTo(OpenDisposer());
}

void BossEventLeaderboardPanelPresenter::ShowLeaderboard(const BossEventLeaderboard& board) {
    BossEventLeaderboardPanelView& view = View();
    // The fixed rows and the footer are the same objects for each board. Without this, their
    // buttons would keep the click handlers of earlier fills as well.
    _leaderboardDisposer.Clear();
    static const std::vector<LeaderboardEntry> Empty;
    // A null board is treated like an empty one.
    const std::vector<LeaderboardEntry>& entries = board ? *board : Empty;
    const int count = static_cast<int>(entries.size());
    // An empty board counts as one that has not arrived: the old rows go and the loading state
    // stays until entries come.
    if (count == 0) {
        view.List->Clear();
        view.SetIsLoading(true);
        return;
    }
    view.SetIsLoading(false);

    // Scaled once for each rank, as rows are filled again whenever they scroll into sight.
    const BossEventPerLeagueRewardsData& table = _feature.GetRewards(_eventId).GetRewardsForLeague(_league);
    // Slot 0 is a placeholder, so that a rank is its own index: three entries make four slots,
    // with ranks 1 to 3 in slots 1 to 3.
    _scaledRewardsPerRank.assign(1, {});
    for (int rank = 1; rank <= count; ++rank)
        _scaledRewardsPerRank.push_back(
            _rewards.ReplaceDTOs(table.GetUnscaledRewardsForRank(rank), ScalableMethod::GameRewards, true));

    const int top = static_cast<int>(view.TopEntries.size());
    for (int index = 0; index < top; ++index) {
        BossEventLeaderboardEntry& row = *view.TopEntries[static_cast<std::size_t>(index)];
        // A short board leaves fixed rows over: with three of them and two entries, the third is
        // hidden.
        row.SetActive(index < count);
        if (index < count)
            Fill(row, entries[static_cast<std::size_t>(index)], index + 1, false, true, _leaderboardDisposer);
    }

    const std::string userId = _social.UserId();
    const auto own = std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    // One missing from the board stands below its last place, with nothing to show.
    LeaderboardEntry footer;
    if (own != entries.end())
        footer = *own;
    const int ownRank = own == entries.end() ? count : static_cast<int>(own - entries.begin()) + 1;
    // The footer counts as eligible for rewards only with a score above zero, whereas the other
    // rows are always passed as eligible.
    Fill(*view.PlayerFooterInfo, footer, ownRank, true, footer.Highscore > 0, _leaderboardDisposer);
    // Must follow Fill, which compares ids and would leave the mark off for a footer without one.
    view.PlayerFooterInfo->SetIsPlayer(true);

    view.List->SetItems(ListRows(board, top));
}

// Builds the rows below the fixed ones, then inserts the zone lines or the notice. With 30 entries
// and 3 fixed rows, the list starts with 27 rows, for ranks 4 to 30.
std::vector<OptimizedVerticalScrollView::Item>
BossEventLeaderboardPanelPresenter::ListRows(const BossEventLeaderboard& board, int top) {
    const int count = static_cast<int>(board->size());
    std::vector<OptimizedVerticalScrollView::Item> rows;
    for (int index = top; index < count; ++index) {
        rows.push_back(std::make_shared<OptimizedScrollItemDefinition<BossEventLeaderboardEntry>>(
            _leaderboardDisposer, _entryPool,
            // The board is shared and never changed: a refresh replaces it, and the rows with it.
            [this, board, index](BossEventLeaderboardEntry& row, IDisposer& whileVisible) {
                // The click handler made here lasts only while the row is visible, as the row may
                // show another player afterwards.
                Fill(row, (*board)[static_cast<std::size_t>(index)], index + 1, false, true, whileVisible);
            },
            _entryHeight));
    }
    // Places count from the first row of the list, which comes after the fixed ones. A zone that reaches into those
    // puts its line at the head of the list.
    const auto insertAt = [&rows, count](int at, OptimizedVerticalScrollView::Item row) {
        // Keeps the place within the list. Two promotion places under three fixed rows give -1,
        // which becomes 0; a place past the last row becomes the end.
        const int clamped = std::clamp(at, 0, std::max(count - 1, 0));
        rows.insert(rows.begin() + std::min(clamped, static_cast<int>(rows.size())), std::move(row));
    };
    const auto zone = [this](bool isPromotion) {
        return std::make_shared<OptimizedScrollItemDefinition<BossEventLeaderboardZoneView>>(
            _leaderboardDisposer, _zonePool,
            [isPromotion](BossEventLeaderboardZoneView& line, IDisposer&) { line.SetIsPromotion(isPromotion); },
            _zoneHeight);
    };
    const BossLeagueTransitionResult transition = _feature.GetLeagueTransitionResult(_league, count);
    // The demotion line goes in first, so that the promotion line above it moves it down with its places.
    if (transition.DemotionEnabled())
        insertAt(count - transition.DemotionCount - top, zone(false));
    if (transition.PromotionEnabled()) {
        // With 10 promotions and 3 fixed rows this is place 7, between ranks 10 and 11.
        insertAt(transition.PromotionCount - top, zone(true));
    } else if (_league < transition.MaxLeague) {
        // Reached when promotion is off although a higher league exists, so the notice says how
        // many participants it takes. In the highest league there is no notice.
        std::string text = FormatText(ScriptLocalization::boss_event_ranking_disabled(),
                                      Formatter::Amount(transition.MinParticipantsForPromotion));
        insertAt(0, std::make_shared<OptimizedScrollItemDefinition<BossEventRankingDisabledEntry>>(
                        _leaderboardDisposer, _noticePool,
                        [text = std::move(text)](BossEventRankingDisabledEntry& notice, IDisposer&) {
                            notice.Description->SetText(text);
                        },
                        _noticeHeight));
    }
    return rows;
}

// Writes each part of the row anew, because pooled rows come back with the content of another
// entry. The disposer sets how long the click handler lives: until the row scrolls away in the
// list, until the next board for the fixed rows and the footer.
void BossEventLeaderboardPanelPresenter::Fill(BossEventLeaderboardEntry& row, const LeaderboardEntry& entry, int rank,
                                              bool isFooter, bool isRewardsEligible, IDisposer& disposer) {
    // Names are other players' own words: never markup.
    row.Name->SetText(EscapeRichText(entry.Name.value_or("")));
    row.Score->SetText(Formatter::Minified(static_cast<double>(entry.Highscore)));
    row.Rank->SetText(Formatter::Amount(rank));
    ShowPicture(*row.Avatar, entry.Picture.value_or(""), _heroes);
    row.SetIsPlayer(entry.UID == _social.UserId());
    row.SetIsBattlePassOwner(entry.BattlePass && IsUserBattlePassOwner(*entry.BattlePass, _clock));
    row.SetIsRewardsEligible(isRewardsEligible);
    // An entry with no score hides its avatar, except in the footer.
    row.SetHideAvatar(!isFooter && entry.Highscore == 0);

    static const ItemList None;
    // A rank outside the scaled table gets an empty list, and so no tiles.
    const ItemList& rewards =
        rank >= 1 && rank < static_cast<int>(_scaledRewardsPerRank.size()) ? _scaledRewardsPerRank[rank] : None;
    // Goes through the slots, not the rewards: slots left over are hidden, and rewards beyond the
    // last slot are not shown.
    for (std::size_t slot = 0; slot < row.RewardSlots.size(); ++slot) {
        RewardItemView& tile = *row.RewardSlots[slot];
        // A tooltip left open by the row's previous entry would otherwise stay over the new one.
        tile.HideTooltip();
        tile.SetVisible(slot < rewards.size());
        if (slot >= rewards.size())
            continue;
        const ItemData& item = _catalog.GetItem(rewards[slot].Id);
        tile.SetIcon(item.Icon);
        tile.SetTitle(Formatter::Minified(static_cast<double>(rewards[slot].Amount)));
        tile.SetTooltip(Formatter::GetItemDtoNameAndDescription(item, rewards[slot].Amount).Name);
    }
    row.Button->OnButtonClicked()
        .Subscribe([this, userId = entry.UID.value_or("")] {
            // An entry without an id has no profile to open, so the click does nothing.
            if (!userId.empty())
                _profiles.OpenPlayer(userId);
        })
        .AddTo(disposer);
}

} // namespace brackwold
