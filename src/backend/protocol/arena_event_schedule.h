#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace brackwold {

/// The rule that lays the arenas out: from a fixed start, one arena after another with no gap, the kits taken in
/// turn. The bake writes them into numbered bundles of a few weeks each, and the backend points the arena's entry at
/// the bundle of the day. Each bundle also lists the arena before its first, so that the last featured weapon is
/// known, and the one after its last, so that the next arena is always due. Times are ticks of 100 ns since
/// 0001-01-01 UTC.
namespace ArenaEventSchedule {

/// Monday 2026-01-05, 00:00 UTC.
inline constexpr std::int64_t EpochTicks = 639'031'680'000'000'000;
inline constexpr std::int64_t TicksPerDay = 864'000'000'000;
inline constexpr std::int64_t EventTicks = 4 * TicksPerDay;
inline constexpr int EventsPerBundle = 7;
inline constexpr int BundleCount = 52;
/// Arena ids begin so, which no other mode's do.
inline constexpr const char* IdPrefix = "arena-";
inline constexpr const char* BundlePrefix = "arena_events_";

inline std::string BundleName(int index) {
    return BundlePrefix + std::to_string(index) + ".json";
}

/// The bundle for a time; before the first and after the last, the nearest.
inline int BundleIndexAt(std::int64_t ticks) {
    const std::int64_t window = EventTicks * EventsPerBundle;
    const std::int64_t index = ticks < EpochTicks ? 0 : (ticks - EpochTicks) / window;
    return static_cast<int>(std::min<std::int64_t>(index, BundleCount - 1));
}

inline std::string EventId(int number) {
    return IdPrefix + std::to_string(number);
}

} // namespace ArenaEventSchedule

} // namespace brackwold
