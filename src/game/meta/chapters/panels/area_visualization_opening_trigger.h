#pragma once

#include "game/meta/chapters/area_type.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

/// Opens the overview of the areas on one of them.
using IAreaVisualizationOpeningTrigger = PanelTrigger<AreaType>;

} // namespace brackwold
