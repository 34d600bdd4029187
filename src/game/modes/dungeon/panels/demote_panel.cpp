/*
 * Shows the league held at each opening and, on the button, closes the panel before asking the
 * rewards model to step down.
 */
#include "game/modes/dungeon/panels/demote_panel.h"

#include "game/modes/dungeon/i_time_limited_event_panel_presenter.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"

namespace brackwold {

void TimeLimitedEventDemotePanelPresenter::InitializeView() {
    View().DemoteButton->OnButtonClicked().Subscribe([this] { Demote(); }).AddTo(Lifetime());
}

void TimeLimitedEventDemotePanelPresenter::OnBeforeOpen() {
    View().SetCurrentLeague(_persistence.CurrentLeague().Value());
}

void TimeLimitedEventDemotePanelPresenter::Demote() {
    Close();
    // False means that the player did not move, so there is no new league to greet him in.
    if (_rewards.Demote())
        _eventPanel.ShowWelcomeScreen();
}

} // namespace brackwold
