/*
 * Declares the event summary panel's view and the presenter that decides when to open it. The
 * presenter reads the result from the summary model, the badge from the configuration and the
 * league from persistence, and writes them into the view just before opening.
 */
#pragma once

#include "base/tasks/task.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class ILeaderboardPanelTrigger;
class IProgressPersistence;
class ISceneManagementService;
class ITimeLimitedEventPersistence;
class ITimeLimitedEventSummaryModel;
class ITutorialModel;
class TimeLimitedEventConfig;

class TimeLimitedEventSummaryPanelView final : public PanelView {
public:
    Label* SummaryText = nullptr;
    // Shows the persisted previous league, not the current one.
    Label* LeagueText = nullptr;
    Image* Image = nullptr;
    ReactiveButton* RankingButton = nullptr;

    COMPONENT(TimeLimitedEventSummaryPanelView, SummaryText, LeagueText, Image, RankingButton);
};

/// Shows the summary once, at a quiet moment of the main screen: no panel open, no lesson, no run to go back to.
class TimeLimitedEventSummaryPanelPresenter final : public PanelPresenter<TimeLimitedEventSummaryPanelView> {
public:
    void Initialize() override;
    // Also marks the summary as viewed, whichever way the panel is closed through it.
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
    // Holds one watch at a time: its pause and its subscription. It is tied to the presenter's
    // lifetime.
    TransientDisposer _watch{Lifetime()};
};

} // namespace brackwold
