#pragma once

namespace brackwold {

class Container;

/// The bladestorm: critical hits charge a ring of steel in which every hit is critical.
void InstallBlademasterUltimate(Container& container);

} // namespace brackwold
