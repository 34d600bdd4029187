#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/json/raw_json.h"
#include "base/time/date_time_offset.h"
#include "game/meta/gacha/gacha_savegame.h"
#include "game/meta/jewels/jewel_slot_id.h"
#include "game/meta/jewels/jewel_type.h"

#include <string>
#include <vector>

namespace brackwold {

/// Which jewel sits in one slot; an empty text when none does.
struct JewelSlotSavegame {
    JewelSlotId SlotId;
    std::string InstanceId;
    RECORD(JewelSlotSavegame, SlotId, InstanceId);
};

/// One jewel that the player owns.
struct JewelItemSavegame {
    brackwold::JewelType JewelType{};
    std::string InstanceId;
    int Level = 1;
    bool Notification = true;
    RECORD(JewelItemSavegame, JewelType, InstanceId, Level, Notification);
};

/// The "Jewels" section of a savegame.
struct JewelsSavegame {
    static constexpr const char* SectionKey = "Jewels";

    std::vector<JewelSlotSavegame> Slots;
    std::vector<JewelItemSavegame> Inventory;
    /// The draw state of each jewel chest, by the chest type's number.
    OrderedDictionary<int, GachaSavegame> GachaSavegames;
    DateTimeOffset LastSeenOfferTimestamp;
    RECORD(JewelsSavegame, Slots, Inventory, GachaSavegames, LastSeenOfferTimestamp);
};

} // namespace brackwold
