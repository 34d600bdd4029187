/*
 * Declares the panel that offers a step down by one league. The view only shows the league held
 * and the one below it; the presenter reads the league from the persistence and leaves to the
 * rewards model whether the step is allowed.
 */
#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <algorithm>
#include <string>

namespace brackwold {

class ITimeLimitedEventPanelPresenter;
class ITimeLimitedEventPersistence;
class ITimeLimitedEventRewardsModel;

class TimeLimitedEventDemotePanelView final : public PanelView {
public:
    ReactiveButton* DemoteButton = nullptr;
    Label* CurrentLeague = nullptr;
    Label* LeagueAfterDemote = nullptr;

    // League 3 shows 3 and 2. The lower bound keeps league 1 at 1, since leagues count from 1 and
    // there is none below.
    void SetCurrentLeague(int league) {
        CurrentLeague->SetText(Formatter::Amount(league));
        LeagueAfterDemote->SetText(Formatter::Amount(std::max(league - 1, 1)));
    }

    COMPONENT(TimeLimitedEventDemotePanelView, DemoteButton, CurrentLeague, LeagueAfterDemote);
};

/// Lets a player early in an event, before the Bronze medal, step down one league once.
class TimeLimitedEventDemotePanelPresenter final : public PanelPresenter<TimeLimitedEventDemotePanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void Demote();

    ITimeLimitedEventRewardsModel& _rewards = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    ITimeLimitedEventPanelPresenter& _eventPanel = Inject();
};

} // namespace brackwold
