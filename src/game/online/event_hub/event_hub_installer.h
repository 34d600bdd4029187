#pragma once

namespace brackwold {

class Container;

/// The event hub of the main screen: its order, the hub's badge and its panel.
void InstallEventHub(Container& container);

/// The badges of the five game-mode events, which the hub, the carousel and the events' own panels show.
void InstallEventBadges(Container& container);

} // namespace brackwold
