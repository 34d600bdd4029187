#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/scene/component.h"

namespace brackwold {

/// The clouds behind the map, in a scroll view of their own: the panel keeps its place level with the map's, so that
/// the shorter layer drifts past more slowly than the tiles.
class AdventureMapCloudsView final : public Component {
public:
    ScrollView* ScrollRect = nullptr;

    COMPONENT(AdventureMapCloudsView, ScrollRect);
};

} // namespace brackwold
