#pragma once

namespace brackwold {

class Container;

/// The event hub of the main screen: its order, the hub's badge and its panel.
void InstallEventHub(Container& container);

/// What the main screen says of the game-mode events: their badges, which the hub, the carousel and the events' own
/// panels show, their notices in the local inbox and their push notifications.
void InstallEventNotices(Container& container);
void InstallEventBadges(Container& container);

} // namespace brackwold
