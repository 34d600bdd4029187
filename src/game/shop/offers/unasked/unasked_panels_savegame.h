#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

struct UnaskedPanelsSavegame {
    static constexpr const char* SectionKey = "UnaskedPanels";

    /// When the last panels that opened unasked did, in UTC ticks, the oldest first; only as many as the hour allows.
    std::vector<std::int64_t> OpenedTicks;
    /// The panels that the pace holds back, by their owners' names, and since when, in UTC ticks.
    OrderedDictionary<std::string, std::int64_t> Held;
    /// What those held for something, as an event or a day, were held for, in their owners' words.
    OrderedDictionary<std::string, std::string> HeldFor;

    RECORD(UnaskedPanelsSavegame, OpenedTicks, Held, HeldFor);

    static UnaskedPanelsSavegame Create() { return {}; }
};

} // namespace brackwold
