#pragma once

namespace brackwold {

class Container;

/// The shuriken tornado: kills charge a whirl of blades with the Assassin spinning in its eye.
void InstallAssassinUltimate(Container& container);

} // namespace brackwold
