#pragma once

namespace brackwold {

class Container;

/// The device's connection, the factory, the storage, the service and the scheduler, in the savegame scope.
void InstallPushNotifications(Container& container);

} // namespace brackwold
