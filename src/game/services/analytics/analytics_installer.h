#pragma once

namespace brackwold {

class Container;

/// The attribution id lives as long as the process, and so do the event log and what sends it to a shared server.
void InstallAttribution(Container& container);
/// The analytics of one savegame: its record, the sender and the models that count sessions and days.
void InstallAnalytics(Container& container);
/// Watched ads, told with the scene that they were watched in.
void InstallGameplayAdsTracking(Container& container);
void InstallMainScreenAdsTracking(Container& container);

} // namespace brackwold
