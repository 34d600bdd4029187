#pragma once

#include "backend/protocol/event_schedule.h"

#include <string>
#include <utility>
#include <vector>

namespace brackwold {

/// Bundles that the service makes from a dated rule baked with the content, by name: the first two, which take every
/// kit in turn, and those of 2035 and 2045, far past any bundle that was ever written down. Logs an error for a rule
/// that makes none.
std::vector<std::pair<std::string, std::string>> DatedBundleSamples(const EventSchedule& schedule);

} // namespace brackwold
