#pragma once

namespace brackwold {

class Container;

/// Spirit orbs: time that the spirits spend boosted charges a ring of orbs around each.
void InstallSpiritShamanUltimate(Container& container);

} // namespace brackwold
