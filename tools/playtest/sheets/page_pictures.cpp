/*
 * Opens the probabilities panel through its own trigger, with the key "probabilities_intro", and
 * registers that as one picture.
 */
#include "game/ui/pages/i_probabilities_panel_trigger.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

void OpenRates(Harness& game) {
    game.Resolve<IProbabilitiesPanelTrigger>().Open("probabilities_intro");
}

const Registered<PanelPicture> Rates({"probabilities", OpenRates});

} // namespace

} // namespace brackwold
