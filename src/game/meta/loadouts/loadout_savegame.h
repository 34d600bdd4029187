#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/meta/jewels/jewels_savegame.h"
#include "game/run/player/hero_id.h"

#include <string>
#include <vector>

namespace brackwold {

/// A named copy of the hero, the worn items and the jewels in their sockets.
struct LoadOutSlot {
    std::string Name;
    brackwold::HeroId HeroId{};
    /// By equipment slot number; an empty text is an empty slot, and a slot without an entry is left as it is.
    OrderedDictionary<int, std::string> Equipment;
    std::vector<JewelSlotSavegame> Slots;
    RECORD(LoadOutSlot, Name, HeroId, Equipment, Slots);
};

/// The "LoadOut" section of a savegame.
struct LoadOutSavegame {
    static constexpr const char* SectionKey = "LoadOut";

    std::vector<LoadOutSlot> LoadOutSlots;
    /// Bought with gems; never goes down.
    int PurchasedLoadOutSlots = 0;
    RECORD(LoadOutSavegame, LoadOutSlots, PurchasedLoadOutSlots);
};

} // namespace brackwold
