#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"

#include <string>

namespace brackwold {

class Assets;
class IBackendStore;
class IClock;

/// The schedule entries that the game's own service holds from its first start, by feature key: the baked bundle
/// each names. So one player has every timed event without an operator.
struct DefaultSchedulesConfig {
    OrderedDictionary<std::string, std::string> Bundles;

    RECORD(DefaultSchedulesConfig, Bundles);
};

/// Writes each key's entry, for both environments, the first time the store meets the key: an entry that an operator
/// removed stays removed at later starts.
void SeedDefaultSchedules(const DefaultSchedulesConfig& defaults, const Assets& assets, IBackendStore& store,
                          const IClock& clock);

} // namespace brackwold
