/*
 * Builds sample bundles from one dated rule by turning indexes and dates into bundle numbers, so
 * that checks can parse what the schedule would produce.
 */
#include "playtest/checks/dated_bundle_samples.h"

#include "backend/dated_bundles.h"
#include "base/log/log.h"
#include "base/time/date_time_offset.h"
#include "engine/assets/assets.h"

namespace brackwold {

std::vector<std::pair<std::string, std::string>> DatedBundleSamples(const EventSchedule& schedule) {
    const std::string rule = std::string("baked/bundles/rules/") + schedule.RuleName;
    std::vector<std::pair<std::string, std::string>> bundles;
    try {
        const std::string kits = Assets::Installed().Read(rule);
        std::vector<int> indexes = {0, 1};
        for (const char* date : {"2035-01-01T00:00:00+00:00", "2045-01-01T00:00:00+00:00"})
            indexes.push_back(schedule.BundleIndexAt(DateTimeOffset::TryParse(date)->UtcTicks()));
        for (const int index : indexes)
            bundles.emplace_back(schedule.BundleName(index), MakeDatedBundle(schedule, kits, rule, index));
    } catch (const std::exception& error) {
        // Bundles added before the failure are still returned. A caller gets an empty list if the
        // rule cannot be read or the first bundle cannot be made.
        LogError("The dated rule {} makes no bundle: {}", rule, error.what());
    }
    return bundles;
}

} // namespace brackwold
