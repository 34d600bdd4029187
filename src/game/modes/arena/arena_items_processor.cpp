#include "game/modes/arena/arena_items_processor.h"

#include "game/economy/item_catalog.h"
#include "game/modes/arena/arena_events_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"

namespace brackwold {

bool ArenaItemsProcessor::Handles(const Item& item) const {
    using enum CustomItemType;
    return item.Is(CurrentWeaponCard) || item.Is(ArenaPiggyBankSmall) || item.Is(ArenaPiggyBankMedium);
}

ItemList ArenaItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    if (entry.Item.CustomItemType == CustomItemType::CurrentWeaponCard) {
        const ArenaEventSettings* arena = _arena.CurrentArena();
        // Nothing is granted without an arena. One that is only announced (StartsIn) does pay, in
        // its own featured weapon.
        if (_arena.State().Value() == ArenaStateType::NotAvailable || !arena)
            return {};
        return _items->ProcessPayout({{_catalog.GetWeaponTokenId(arena->FeaturedWeapon).Id, item.Amount}}, false);
    }
    // Break also empties the bank or uses up the kept purchase, so it must be called once per
    // payout.
    const ArenaPiggyBankState bank = _piggyBank.Break(item);
    return _items->ProcessPayout({{_catalog.GetWeaponTokenId(bank.WeaponId).Id, bank.CurrentAmount}}, false);
}

} // namespace brackwold
