#pragma once

namespace brackwold {

class Container;

/// The app's configuration, the facts of the platform and the preferences.
void InstallPlatform(Container& container);

/// Scene switching with its covers, sound and the pause.
void InstallCoreServices(Container& container);

/// What reaches out to the device.
void InstallDeviceServices(Container& container);

} // namespace brackwold
