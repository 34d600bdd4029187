#pragma once

#include "base/records/record.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// How many load-outs a player may keep, and what one more costs.
struct LoadOutConfig {
    int DefaultSlotCount = 2;
    /// While the premium battle pass is active.
    int BattlePassBonusSlots = 1;
    /// Of the first slot bought.
    ItemDto SlotPrice;
    /// For every slot already bought.
    int PriceIncreasePerSlot = 0;
    RECORD(LoadOutConfig, DefaultSlotCount, BattlePassBonusSlots, SlotPrice, PriceIncreasePerSlot);
};

using ILoadOutConfig = LoadOutConfig;

} // namespace brackwold
