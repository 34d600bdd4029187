#pragma once

namespace brackwold {

class Container;

/// Air bending: hits charge a whirlwind round the hero, which takes the place of the staff's shots.
void InstallMonkUltimate(Container& container);

} // namespace brackwold
