#pragma once

namespace brackwold {

class Container;

/// The backend's inbox and its panels: the main screen's scope.
void InstallInbox(Container& container);

} // namespace brackwold
