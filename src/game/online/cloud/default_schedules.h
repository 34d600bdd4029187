#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"

#include <string>

namespace brackwold {

/// The schedule entries that the game's own service holds from its first start, by feature key: the baked bundle
/// each names. So one player has every timed event without an operator. The service writes each key's entries the
/// first time its store meets the key: an entry that an operator removed stays removed at later starts.
struct DefaultSchedulesConfig {
    OrderedDictionary<std::string, std::string> Bundles;

    RECORD(DefaultSchedulesConfig, Bundles);
};

} // namespace brackwold
