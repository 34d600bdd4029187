#pragma once

namespace brackwold {

class Container;

/// The blizzard: freezes charge a rain of icicles.
void InstallFrostWizardUltimate(Container& container);

} // namespace brackwold
