#include "game/meta/talents/talent_items_processor.h"

#include "game/economy/item_data.h"
#include "game/meta/talents/talents_persistence.h"

namespace brackwold {

using enum CustomItemType;

bool TalentItemsProcessor::Handles(const Item& item) const {
    return item.Is(TalentRolls) || item.Is(OneFreeTalentsReset) || item.Is(OneFreeLegacyTalentsReset) ||
           item.Is(TalentOffer);
}

ItemList TalentItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    if (entry.Item.Is(TalentOffer)) {
        // The level carries the offer's catalogue id. What it grants is levels of talents, which the offer's own
        // chest shows: the item itself is no reward to show.
        _talents.ClaimTalentOffer(item.Level);
        return {};
    }
    if (entry.Item.Is(TalentRolls))
        _talents.AddTalentRolls(static_cast<int>(item.Amount));
    else
        (entry.Item.Is(OneFreeTalentsReset) ? _talents.FreeReset() : _talents.LegacyReset()).Set(true);
    return {item};
}

Observable<std::int64_t> TalentItemsProcessor::HeldAmount(const Item& item) const {
    if (!item.Is(TalentRolls))
        return IProcessor::HeldAmount(item);
    return _talents.TalentRolls().Map([](int rolls) { return std::int64_t{rolls}; });
}

void TalentItemsProcessor::ProcessPayment(const Item& item, std::int64_t amount) {
    if (!item.Is(TalentRolls))
        return IProcessor::ProcessPayment(item, amount);
    for (; amount > 0; --amount)
        _talents.UseTalentRoll();
}

} // namespace brackwold
