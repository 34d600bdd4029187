#pragma once

namespace brackwold {

class Container;

/// The catalogues and tuning, for the root scope.
void InstallEconomyConfigs(Container& container);

/// These two are for the savegame scope.
void InstallCurrencies(Container& container);
void InstallItems(Container& container);

/// For the main screen.
void InstallNotEnoughCurrency(Container& container);

} // namespace brackwold
