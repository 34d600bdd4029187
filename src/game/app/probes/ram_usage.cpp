/*
 * Reports allocated memory in whole decimal megabytes, rounded down, so 1,999,999 bytes count as
 * 1.
 */
#include "game/app/probes/ram_usage.h"

#include "base/memory/allocated_bytes.h"

namespace brackwold {

int GetRamUsageMb() {
    constexpr std::size_t BytesPerMegabyte = 1'000'000;
    return static_cast<int>(AllocatedBytes() / BytesPerMegabyte);
}

} // namespace brackwold
