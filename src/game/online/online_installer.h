#pragma once

namespace brackwold {

class Container;

/// For the root scope: the way to the backend, the remote configuration, the player's ids and the server's time.
void InstallBackend(Container& container);

} // namespace brackwold
