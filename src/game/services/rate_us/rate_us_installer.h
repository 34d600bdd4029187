#pragma once

namespace brackwold {

class Container;

/// The prompt's defaults: the root scope.
void InstallRateUsConfig(Container& container);
/// The prompt and its panel: the savegame scope.
void InstallRateUs(Container& container);

} // namespace brackwold
