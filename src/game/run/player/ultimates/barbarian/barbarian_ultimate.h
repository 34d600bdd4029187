#pragma once

namespace brackwold {

class Container;

/// The colossus: kills charge a rage in which the Barbarian towers over a field that he sees in red.
void InstallBarbarianUltimate(Container& container);

} // namespace brackwold
