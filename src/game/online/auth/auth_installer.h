#pragma once

namespace brackwold {

class Container;

/// In the root scope: the sign-in model and service, the providers this platform has, and the deletion panels.
void InstallAuthentication(Container& container);

} // namespace brackwold
