#pragma once

namespace brackwold {

class Container;

/// A lasting circle of damage round the hero.
void InstallDivineAura(Container& container);

} // namespace brackwold
