#pragma once

namespace brackwold {

class Container;

/// The deflective barrier: hits of the sword charge a shield that throws damage back.
void InstallKnightUltimate(Container& container);

} // namespace brackwold
