#pragma once

namespace brackwold {

class Container;

/// The attribution id lives as long as the process.
void InstallAttribution(Container& container);
/// The analytics of one savegame: its record, the sender and the models that count sessions and days.
void InstallAnalytics(Container& container);

} // namespace brackwold
