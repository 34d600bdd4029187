#pragma once

namespace brackwold {

class Container;

/// The notification switches, the permission request and what opens it: the savegame scope.
void InstallNotificationSettings(Container& container);

} // namespace brackwold
