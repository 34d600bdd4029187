#pragma once

namespace brackwold {

class Container;

/// The trinity: kills charge a turning triangle of lightning.
void InstallArcaneMageUltimate(Container& container);

} // namespace brackwold
