#pragma once

#include "game/ui/panels/panel_trigger.h"

#include <string>

namespace brackwold {

/// Takes the address of a page of drop rates: a link, or the term of a page that ships with the game.
class ProbabilitiesPanelTrigger final : public PanelTrigger<std::string> {};

using IProbabilitiesPanelTrigger = ProbabilitiesPanelTrigger;

} // namespace brackwold
