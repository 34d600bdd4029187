#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IBattlePassPersistence;
class IBattlePassRewardsModel;
class ICurrenciesPersistence;
class ILogger;
class ItemCatalog;
struct BattlePassConfig;

/// The pass's own items: the premium pass, which switches premium on with its one-off gifts, and the placeholder of a
/// premium tier that pays the shards of a hero, who is chosen as the shards are granted.
class BattlePassItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    ItemList ActivatePremium(const ItemDto& item);
    ItemList GrantHeroShards(const ItemDto& item);

    IBattlePassPersistence& _persistence = Inject();
    const BattlePassConfig& _config = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    ILogger& _logger = Inject();
    Lazy<IItemsProcessor> _items;
    Lazy<IBattlePassRewardsModel> _rewards;
};

} // namespace brackwold
