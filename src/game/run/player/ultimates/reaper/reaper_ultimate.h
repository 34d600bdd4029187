#pragma once

namespace brackwold {

class Container;

/// The final harvest: hits of the scythe charge a pull that draws the crowd into its reach.
void InstallReaperUltimate(Container& container);

} // namespace brackwold
