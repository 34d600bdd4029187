/*
 * Runs three panels around the league event: the list of leagues, the voluntary step down, and the
 * summary of the previous event. The summary is split in two. The model waits for a connection and
 * a sign-in, reads the ended event's board, stores the result and then raises a flag; the
 * presenter watches that flag at quiet moments, fills the panel and opens it. Closing the panel
 * lowers the flag and records the summary as shown, which keeps the model from preparing it again
 * for that event.
 */
#include "game/modes/dungeon/panels/league_event_panels.h"

#include "base/format/format_text.h"
#include "base/math/scalar.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "engine/scene/i_view_pool.h"
#include "engine/scene/node.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/reward_panel_triggers.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_panel_presenter.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/leaderboards/i_leaderboard_model.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/format/colors.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

// A declaration is enough here, as the class serves purely as the argument of TypeIdOf.
class LeaderBoardsPanelView;

namespace {

/// The bar ends this far short of the list's height.
constexpr float BarInset = 60;
// How long the screen must have been left alone after a panel closes before the summary is watched
// for.
constexpr float QuietSeconds = 0.5f;

} // namespace

// --- League overview ----------------------------------------------------------------------------------------------

void DungeonLeagueInfoPanelView::SetProgress(int league, int leagueCount) {
    // League 4 of 10 gives 3 / 10 = 0.3, to which the view's offset F is added.
    SliderLeagueProgress->SetValue(static_cast<float>(league - 1) / static_cast<float>(leagueCount) + F);
    const std::span<Node* const> rows = Content->GetNode().Children();
    // Rows run from the highest league down, so the index is counted from the end. With ten rows,
    // league 4 gives 9 - 4 = 5, the row of league 5: the list scrolls to the next league up, and
    // at the top to the player's own. The inner limit keeps league 10 at row 0.
    const int row = std::max(0, static_cast<int>(rows.size()) - 1 - std::min(league, leagueCount - 1));
    // With no rows spawned yet the index is 0 and this test fails, so nothing scrolls.
    if (row < static_cast<int>(rows.size()))
        if (auto* widget = rows[static_cast<std::size_t>(row)]->Get<Widget>())
            ScrollRect->ScrollTo(*widget, false, 0);
}

void DungeonLeagueInfoPanelPresenter::InitializeView() {
    // Sets the bar once when the view is set up; OpenAsync repeats it, as the league and the rows
    // can differ by then.
    UpdateBar().Forget();
}

Task<> DungeonLeagueInfoPanelPresenter::OpenAsync() {
    Task<> opening = PanelPresenter::OpenAsync();
    // Called before the rows are spawned, yet it measures them: it suspends for a frame first, and
    // UpdateRewards runs in the meantime.
    UpdateBar().Forget();
    UpdateRewards();
    co_await std::move(opening);
}

Task<> DungeonLeagueInfoPanelPresenter::UpdateBar() {
    // The rows' layout is current one frame later.
    co_await AwaitFrames(1);
    DungeonLeagueInfoPanelView& view = View();
    // A content height of 1000 gives a bar of 940; content lower than the inset gives 0 rather
    // than a negative height.
    view.SliderLeagueProgress->SetHeight(std::max(0.0f, view.Content->Size().Y - BarInset));
    view.SetProgress(_event.CurrentLeague().Value(), static_cast<int>(_config.LeagueSettings().size()));
}

void DungeonLeagueInfoPanelPresenter::UpdateRewards() {
    // Releases the rows and click subscriptions of the previous opening; without it each opening
    // would add another full list.
    _shownRows.Clear();
    const auto& leagues = _config.LeagueSettings();
    // Runs backwards so that the highest league is spawned first. Leagues count from 1 and the
    // settings from 0, hence i + 1 throughout.
    for (int i = static_cast<int>(leagues.size()) - 1; i >= 0; --i) {
        DungeonLeagueInfoItemView& row = _rows.Spawn(_shownRows, &View().Content->GetNode());
        const auto& league = leagues[static_cast<std::size_t>(i)];
        row.SetLeague(i + 1, league.LeagueName(), i + 1 == _event.CurrentLeague().Value());
        // The rewards and the name are worked out now and held by value in the handler, so a click
        // shows what applied when the list was built.
        row.RewardsButton()
            ->OnButtonClicked()
            .Subscribe([this, items = GetRewardsForLeague(i + 1), name = league.LeagueName()] {
                _rewardsPanel.Show(items, name);
            })
            .AddTo(_shownRows);
    }
}

// Joins the rewards of every medal tier of the league into one list and passes it to the
// calculator in a single call, so that the result covers the league as a whole.
ItemList DungeonLeagueInfoPanelPresenter::GetRewardsForLeague(int league) const {
    ItemList items;
    for (const RewardsTierMapping& tier : _config.GetLeagueSettings(league).TierRewards)
        items.insert(items.end(), tier.TierRewards.begin(), tier.TierRewards.end());
    return _scalableRewards.CombineAndReplaceDTOs(items, ScalableMethod::GameRewards, true);
}

// --- Voluntary demotion -------------------------------------------------------------------------------------------

void TimeLimitedEventDemotePanelPresenter::InitializeView() {
    View().DemoteButton->OnButtonClicked().Subscribe([this] { Demote(); }).AddTo(Lifetime());
}

// Reads the league at each opening, since an earlier demotion or a new event may have changed it.
void TimeLimitedEventDemotePanelPresenter::OnBeforeOpen() {
    View().SetCurrentLeague(_persistence.CurrentLeague().Value());
}

// The panel starts to close first, so it is on its way out when the welcome overlay appears. If
// the rewards model refuses the demotion, the panel just closes and no overlay is shown.
void TimeLimitedEventDemotePanelPresenter::Demote() {
    Close();
    if (_rewards.Demote())
        _eventPanel.ShowWelcomeScreen();
}

// --- Summary of the last event ------------------------------------------------------------------------------------

int TimeLimitedEventSummaryModel::BetterThanPercent(int participants, int position) {
    // A lone participant has nobody to be compared with and counts as better than all; this also
    // keeps the divisor below from being 0.
    if (participants <= 1)
        return 100;
    // The player is left out of the divisor. Place 26 of 101 beats 75 of the 100 others, so 75;
    // first place gives 100 and last place 0.
    const float share = static_cast<float>(participants - position) / static_cast<float>(participants - 1) * 100.0f;
    return RoundToInt(share);
}

void TimeLimitedEventSummaryModel::Initialize() {
    // Either flag changing runs the handler again, so losing the connection and signing out are
    // treated alike.
    CombineLatest([](bool connected, bool signedIn) { return connected && signedIn; }, _network.IsConnected(),
                  _authentication.IsAuthenticated())
        .Subscribe([this](bool online) {
            // Cleared on both paths, so going online again replaces the subscription to the event
            // ID instead of adding a second one. A preparation already under way is not tied to it
            // and goes on.
            _watch.Clear();
            if (!online)
                return;
            // The shown mark is read when an ID arrives, not when subscribing. The summary
            // concerns the event before that ID, hence PreviousEventId.
            _persistence.EventID()
                .Filter([this](int) { return !_persistence.SummaryShown(); })
                .Subscribe([this](int) { PrepareSummary(_persistence.PreviousEventId()).Forget(); })
                .AddTo(_watch);
        })
        .AddTo(_disposer);
}

Task<> TimeLimitedEventSummaryModel::PrepareSummary(int eventId) {
    // The number of medals claimed in that event. An event without a claim yields nothing to sum
    // up and ends here.
    const int claimed = _persistence.EventsRewardsCollected().GetValueOrDefault(eventId);
    if (claimed < 1)
        co_return;
    // A score made while signed out is not on the board yet. It goes with the player's social document, which the
    // sign-in that starts this brings a little later.
    if (const BestScore* best = _progress.GetBestScores(GameMode::Dungeon).Find(eventId); best && !best->IsSynced) {
        // Waits for the social document as long as it takes; the disposer's token is what ends the
        // wait if the model goes away first.
        co_await FirstValue(_social.Data().Filter([](const auto& data) { return data->IsInitialized; }),
                            _disposer.Token());
        co_await _leaderboards.SyncLeaderBoardScores(false);
    }
    const std::vector<ChapterLeaderboardDTO> board =
        co_await _leaderboards.RetrieveLeaderboard(eventId, GameMode::Dungeon, _disposer.Token(), true);
    const int participants =
        co_await _leaderboards.RetrieveLeaderboardTotalParticipants(eventId, GameMode::Dungeon, _disposer.Token());
    // A row without a place is the model's stand-in for a board it could not read, not a row of the board.
    const auto own =
        std::ranges::find_if(board, [](const ChapterLeaderboardDTO& row) { return row.IsOwner && row.Position > 0; });
    // The flag stays down and the event is not marked as shown, so a later attempt can still
    // succeed.
    if (own == board.end()) {
        if (!_environment.IsDebugBuild())
            _logger.Write(LogType::Error, "Not found user on leaderboard to display summary for event",
                          fmt::format("Event Id: {}", eventId));
        co_return;
    }
    // The results are written before the flag is raised, because the presenter reads them as soon
    // as it sees the flag.
    _eventId = eventId;
    // Turns a count into an index: three medals claimed give tier 2, the third in the settings.
    _rewardTier = claimed - 1;
    _participants = participants;
    _betterThan = BetterThanPercent(participants, own->Position);
    _position = own->Position;
    _summaryAvailable.Set(true);
}

// Leaves the results in place, so the event ID and the percentage can still be read when the panel
// returns from the board.
void TimeLimitedEventSummaryModel::SetSummaryViewed() {
    _summaryAvailable.Set(false);
    _persistence.SetSummaryShown(true);
}

void TimeLimitedEventSummaryPanelPresenter::Initialize() {
    _panels.AnyPanelsOpen()
        .IfFalse()
        .Subscribe([this] {
            // Comes before the checks, so a watch begun earlier does not survive into a lesson,
            // another scene or a run in progress.
            _watch.Clear();
            if (_tutorial.AnyTutorialActive().Value() || _scenes.CurrentSceneIndex().Value() != SceneIndex::Main ||
                _progress.RunInProgress())
                return;
            WatchSummary().Forget();
        })
        .AddTo(Lifetime());
}

Task<> TimeLimitedEventSummaryPanelPresenter::WatchSummary() {
    TransientDisposer& watch = _watch;
    // Both the pause and the subscription hang on this disposer, so clearing it ends the watch at
    // either stage.
    co_await AwaitSeconds(QuietSeconds, watch.Token());
    _model.SummaryAvailable().IfTrue().Subscribe([this] { ShowSummary().Forget(); }).AddTo(watch);
}

Task<> TimeLimitedEventSummaryPanelPresenter::ShowSummary() {
    // Opening a panel does not clear the watch, so the flag may rise while one is open; the
    // summary then waits until it has closed.
    if (_panels.AnyPanelsOpen().Value())
        co_await FirstValue(_panels.AnyPanelsOpen().IfFalse(), Lifetime().Token());
    const auto& tiers = _config.TierSettings();
    // Keeps the index inside the configured tiers, should more medals have been claimed than the
    // settings now list.
    const TimeLimitedEventTierSettings& tier =
        tiers.at(static_cast<std::size_t>(std::clamp(_model.RewardTier(), 0, static_cast<int>(tiers.size()) - 1)));
    TimeLimitedEventSummaryPanelView& view = View();
    view.Image->SetSprite(tier.TierBadge);
    view.SummaryText->SetText(FormatText(
        ScriptLocalization::dungeon_challenge_summary(), Colorize(tier.TierName(), Colors::HighLightCloudSave),
        Colorize(FormatText("{0}%", _model.BetterThan()), Colors::HighLightCloudSave)));
    view.LeagueText->SetText(std::to_string(_persistence.PreviousLeague()));
    // Comes last, so the panel opens with its badge and texts already filled in.
    Open();
}

void TimeLimitedEventSummaryPanelPresenter::InitializeView() {
    // Leaving for the board counts as viewing the summary, which comes back, as it was, once the board closes.
    View()
        .RankingButton->OnButtonClicked()
        .Subscribe([this] {
            // The event ID is that of the summary, so the board shown is the ended event's and not
            // the current one's.
            _leaderboard.ShowEventBoard(_model.EventId());
            Close();
            // Taken once per click, so closing the board later from elsewhere does not bring the
            // summary back. It calls Open directly and skips ShowSummary, whose flag has been
            // lowered by then.
            ForPanel(_panels.OnClosed(), TypeIdOf<LeaderBoardsPanelView>)
                .First()
                .Subscribe([this] { Open(); })
                .AddTo(Lifetime());
        })
        .AddTo(Lifetime());
}

Task<> TimeLimitedEventSummaryPanelPresenter::CloseAsync() {
    // Marked on closing rather than on opening, whichever way the panel is closed, and before the
    // closing itself is awaited.
    _model.SetSummaryViewed();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
