#pragma once

#include "backend/protocol/backend_paths.h"
#include "base/collections/ordered_dictionary.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brackwold {

class IBackendStore;
class IFileSystem;

/// Ticks (100 ns since 0001-01-01) of a time in Unix milliseconds.
std::int64_t TicksOfUnixMs(std::int64_t unixMs);

/// The job that keeps a timed event's live entries on the bundle of the day, run at most once an hour (the job's name
/// keeps its last run): in both environments and for every platform, each entry that is empty or names a bundle of
/// the rule (`bundlePrefix`) is pointed at `bundle`. An entry that names another bundle was written by an operator,
/// and stays. Nothing happens while the bundle is not in the store.
void PointEntriesAtBundle(IBackendStore& store, IFileSystem& bundles, std::string_view job, std::int64_t nowMs,
                          const std::string& bundle, std::string_view bundlePrefix,
                          const RealtimeDbKeys::LivePath& path);

/// The entries that a service holds from its first start, by feature key ("guildMission"): each key's live entries,
/// in both environments and for every platform, point at the bundle that it names, the first time the store meets the
/// key (the job "default-schedule/{key}" keeps that). So an entry that an operator later removed or replaced stays as
/// the operator left it, at every start of every node. A bundle that the store does not hold is an error that names
/// the key, and nothing is written.
void SeedScheduleEntries(IBackendStore& store, IFileSystem& bundles,
                         const OrderedDictionary<std::string, std::string>& bundleOfKey, std::int64_t nowMs);

} // namespace brackwold
