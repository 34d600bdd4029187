/*
 * Pays out the two item types that belong to the battle pass and returns what was actually
 * granted. One switches premium on and adds its currency bonuses, the other is exchanged for hero
 * shards through the general items processor.
 */
#include "game/shop/battle_pass/battle_pass_items_processor.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"

namespace brackwold {

bool BattlePassItemsProcessor::Handles(const Item& item) const {
    return item.Is(CustomItemType::BattlePass) || item.Is(CustomItemType::BattlePassHeroShardReward);
}

ItemList BattlePassItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    // Whatever is not the pass itself is treated as hero shards, which relies on Handles having
    // accepted the item first.
    return entry.Item.Is(CustomItemType::BattlePass) ? ActivatePremium(item) : GrantHeroShards(item);
}

ItemList BattlePassItemsProcessor::ActivatePremium(const ItemDto& item) {
    if (_persistence.IsPremiumActive().Value()) {
        // The empty result tells the caller that nothing was granted, and the bonuses below are
        // not added twice in a season.
        _logger.Warning("BattlePass already active");
        return {};
    }
    _persistence.EnableBattlePassPremium(true);
    for (const CurrencyType currency : _config.CurrenciesWithRefillAmountBonus)
        _currencies.AddCurrency(_config.BpBonusToCurrencyRefillAmount, currency, true);
    _currencies.AddCurrency(_config.BpBonusToMaxEnergy, CurrencyType::Energy, true);
    return {item};
}

ItemList BattlePassItemsProcessor::GrantHeroShards(const ItemDto& item) {
    const ItemList granted = _items->ProcessPayout({{_catalog.GetHeroShardDynamicId(), item.Amount}}, true);
    // The concrete item is known only after the payout, so its id is recorded from the result.
    if (!granted.empty())
        _rewards->SetHeroShardRewardItemId(granted.front().Id);
    return granted;
}

} // namespace brackwold
