#pragma once

namespace brackwold {

class Container;

/// Kills charge a band of elves, as many as the skill's value.
void InstallSantaUltimate(Container& container);

} // namespace brackwold
