/*
 * Declares the call that binds the run's statistics models.
 */
#pragma once

namespace brackwold {

class Container;

void InstallInGameStatistics(Container& container);

} // namespace brackwold
