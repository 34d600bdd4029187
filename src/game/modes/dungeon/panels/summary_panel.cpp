/*
 * Waits for the moment when no panel is open, then shows the event summary over the main screen.
 * Initialize checks the conditions and starts WatchSummary, which lets a short pause pass and
 * subscribes to the summary's availability; ShowSummary fills the view and opens it. _watch holds
 * the pause and the subscription and is cleared whenever the last panel closes.
 */
#include "game/modes/dungeon/panels/summary_panel.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "base/text/decoration.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_summary_model.h"
#include "game/modes/dungeon/time_limited_event_config.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

#include <algorithm>
#include <string>

namespace brackwold {

class LeaderBoardsPanelView;

namespace {

constexpr float QuietSeconds = 0.5f;

} // namespace

void TimeLimitedEventSummaryPanelPresenter::Initialize() {
    _panels.AnyPanelsOpen()
        .IfFalse()
        .Subscribe([this] {
            _watch.Clear();
            // These conditions are read only when the panels close; a lesson that ends later does
            // not start a watch by itself.
            if (_tutorial.AnyTutorialActive().Value() || _scenes.CurrentSceneIndex().Value() != SceneIndex::Main ||
                _progress.RunInProgress())
                return;
            WatchSummary().Forget();
        })
        .AddTo(Lifetime());
}

Task<> TimeLimitedEventSummaryPanelPresenter::WatchSummary() {
    TransientDisposer& watch = _watch;
    co_await AwaitSeconds(QuietSeconds, watch.Token());
    // The subscription stays after the pause, so a summary that becomes available later is shown
    // too.
    _model.SummaryAvailable().IfTrue().Subscribe([this] { ShowSummary().Forget(); }).AddTo(watch);
}

Task<> TimeLimitedEventSummaryPanelPresenter::ShowSummary() {
    // A panel that opens does not clear _watch, so the summary can arrive while one is up. The
    // wait uses the presenter's lifetime, not the watch token, because the closing it waits for
    // also clears _watch.
    if (_panels.AnyPanelsOpen().Value())
        co_await FirstValue(_panels.AnyPanelsOpen().IfFalse(), Lifetime().Token());
    const auto& tiers = _config.TierSettings();
    // A tier outside the list takes the nearest end: with four tiers, -1 reads index 0 and 7 reads
    // index 3.
    const TimeLimitedEventTierSettings& tier =
        tiers.at(static_cast<std::size_t>(std::clamp(_model.RewardTier(), 0, static_cast<int>(tiers.size()) - 1)));
    TimeLimitedEventSummaryPanelView& view = View();
    view.Image->SetSprite(tier.TierBadge);
    view.SummaryText->SetText(FormatText(
        ScriptLocalization::dungeon_challenge_summary(), Colorize(tier.TierName(), Colors::HighLightCloudSave),
        Colorize(FormatText("{0}%", _model.BetterThan()), Colors::HighLightCloudSave)));
    view.LeagueText->SetText(Formatter::Amount(_persistence.PreviousLeague()));
    Open();
}

void TimeLimitedEventSummaryPanelPresenter::InitializeView() {
    // Leaving for the board counts as viewing the summary, which comes back, as it was, once the board closes.
    View()
        .RankingButton->OnButtonClicked()
        .Subscribe([this] {
            _leaderboard.ShowEventBoard(_model.EventId());
            Close();
            ForPanel(_panels.OnClosed(), TypeIdOf<LeaderBoardsPanelView>)
                .First()
                .Subscribe([this] { Open(); })
                .AddTo(Lifetime());
        })
        .AddTo(Lifetime());
}

Task<> TimeLimitedEventSummaryPanelPresenter::CloseAsync() {
    // Marked before the close is awaited, because closing the last panel starts a new watch, which
    // must find the summary already viewed.
    _model.SetSummaryViewed();
    co_await PanelPresenter::CloseAsync();
}

} // namespace brackwold
