#pragma once

#include "base/records/record.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// When the last panels that opened unasked did, in UTC ticks, the oldest first; only as many as the hour allows.
struct UnaskedPanelsSavegame {
    static constexpr const char* SectionKey = "UnaskedPanels";

    std::vector<std::int64_t> OpenedTicks;

    RECORD(UnaskedPanelsSavegame, OpenedTicks);

    static UnaskedPanelsSavegame Create() { return {}; }
};

} // namespace brackwold
