#pragma once

namespace brackwold {

class Container;

/// The dispatcher, the time provider and the timers.
void InstallTime(Container& container);

} // namespace brackwold
