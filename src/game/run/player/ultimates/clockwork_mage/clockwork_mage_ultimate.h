#pragma once

namespace brackwold {

class Container;

/// Slowing enemies charges a clock face round the hero, on which they all but stand still.
void InstallClockworkMageUltimate(Container& container);

} // namespace brackwold
