#pragma once

#include <cstdint>
#include <string>

namespace brackwold {

/// The rule that lays a timed mode's events out: from a fixed start, one event after another with no gap, the kits
/// taken in turn, for ever. The service makes the rule's numbered bundles of a few weeks each as they are asked for
/// (backend/dated_bundles.h), and points the mode's entry at the bundle of the day, so that the mode runs on any date.
/// Each bundle also lists the event before its first and the one after its last, so that the finished event stays
/// listed and the next one is always due. Times are ticks of 100 ns since 0001-01-01 UTC.
struct EventSchedule {
    /// Monday 2026-01-05, 00:00 UTC.
    static constexpr std::int64_t EpochTicks = 639'031'680'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    std::int64_t EventTicks = 0;
    int EventsPerBundle = 0;
    /// The mode's event ids begin so, which no other mode's do.
    const char* IdPrefix = "";
    const char* BundlePrefix = "";
    /// The rule's kits, in the "rules/" folder of the service's bundles.
    const char* RuleName = "";

    std::string BundleName(int index) const { return BundlePrefix + std::to_string(index) + ".json"; }

    /// The bundle for a time; before the first, the first.
    int BundleIndexAt(std::int64_t ticks) const {
        const std::int64_t window = EventTicks * EventsPerBundle;
        return ticks < EpochTicks ? 0 : static_cast<int>((ticks - EpochTicks) / window);
    }

    std::string EventId(int number) const { return IdPrefix + std::to_string(number); }
};

} // namespace brackwold
