#include "game/app/probes/ram_usage.h"

#include <malloc.h>

namespace brackwold {

int GetRamUsageMb() {
    constexpr std::size_t BytesPerMegabyte = 1'000'000;
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int>((heap.uordblks + heap.hblkhd) / BytesPerMegabyte);
}

} // namespace brackwold
