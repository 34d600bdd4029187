#include "game/modes/adventure/pass/adventure_pass_models.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"

namespace brackwold {

void AdventurePassPopupModel::Initialize() {
    const auto* offers = _shop.OffersByType().Find(IapType::AdventurePass);
    if (!offers)
        return;
    for (IIapPackageModel* offer : *offers) {
        const int id = offer->Definition().Id();
        if (id == KGoldPassID && !_gold)
            _gold = offer;
        else if (id == KDiamondPassID && !_diamond)
            _diamond = offer;
        else if (id == KDiamondDiscountedPassID && !_diamondDiscounted)
            _diamondDiscounted = offer;
    }
}

bool AdventurePassProcessor::Handles(const Item& item) const {
    using enum CustomItemType;
    return item.Is(AdventureGoldPass) || item.Is(AdventureDiamondPass) || item.Is(AdventureDiamondPassDiscounted);
}

ItemList AdventurePassProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    if (_persistence.AdventurePassState().Value() == AdventurePassType::Diamond) {
        _logger.Warning("Adventure pass already in diamond state");
        return {};
    }
    const CustomItemType type = entry.Item.CustomItemType;
    const bool wasHolder = _persistence.IsAnyAdventurePassActive();
    ItemList granted{item};
    if (type == CustomItemType::AdventureGoldPass) {
        _persistence.AdventurePassState().Set(AdventurePassType::Gold);
    } else {
        _persistence.AdventurePassState().Set(AdventurePassType::Diamond);
        _currencies.SetAmount(DiamondTickets, CurrencyType::AdventureTicket);
    }
    // The upgrade from Gold brings the tier alone: the late-join tickets and the repeated loot came with Gold.
    if (type != CustomItemType::AdventureDiamondPassDiscounted && !wasHolder) {
        const ItemList more = GrantLateJoinAndLoot();
        granted.insert(granted.end(), more.begin(), more.end());
    }
    return granted;
}

ItemList AdventurePassProcessor::GrantLateJoinAndLoot() {
    ItemList granted;
    const AdventureSettings* adventure = _model->CurrentAdventure();
    const DateTimeOffset started = _persistence.StartedDate();
    if (adventure && started != DateTimeOffset::MinValue()) {
        const std::int64_t days = (started.UtcTicks() - adventure->StartTimeTicks) / TimeSpan::TicksPerDay;
        if (days > 0) {
            _currencies.AddCurrency(days, CurrencyType::AdventureTicket, true);
            granted.push_back(_catalog.Currency(CurrencyType::AdventureTicket, days));
        }
    }
    // The loot so far is granted once more, and counted twice in the record.
    ItemList loot;
    for (const auto& [id, amount] : _persistence.CollectedLoot())
        if (amount > 0)
            loot.push_back({id, amount});
    if (!loot.empty()) {
        const ItemList paid = _items->ProcessPayout(loot, true);
        for (const ItemDto& entry : loot)
            _persistence.AddCollectedLoot(entry);
        granted.insert(granted.end(), paid.begin(), paid.end());
    }
    return granted;
}

} // namespace brackwold
