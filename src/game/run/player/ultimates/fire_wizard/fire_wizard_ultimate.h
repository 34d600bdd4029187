#pragma once

namespace brackwold {

class Container;

/// Burning air: burns charge a heat that sets every enemy on fire.
void InstallFireWizardUltimate(Container& container);

} // namespace brackwold
