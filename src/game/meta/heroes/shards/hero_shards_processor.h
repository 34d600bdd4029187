#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IHeroPoolPersistence;
class ILogger;
class IRandom;
class ItemCatalog;
struct HeroConfig;
struct HeroShardsConfig;

/// Keeps shards with their hero. Packs and loose shards go to a random hero, locked or not, but never to a special one.
class HeroShardsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::HeroShards; }
    /// Each entry of the result is one hero's shards, and names the pack that they are shown in.
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;
    Observable<std::int64_t> HeldAmount(const Item& item) const override;
    void ProcessPayment(const Item& item, std::int64_t amount) override { ChangeShards(item.HeroId, -amount); }

private:
    HeroId DrawHero();
    ItemDto Grant(HeroId hero, std::int64_t amount, int packItemId);
    int PackItemFor(std::int64_t amount) const;
    void ChangeShards(HeroId hero, std::int64_t change);

    const HeroShardsConfig& _config = Inject();
    const HeroConfig& _heroConfig = Inject();
    const ItemCatalog& _catalog = Inject();
    IRandom& _random = Inject();
    ILogger& _logger = Inject();
    Lazy<IHeroPoolPersistence> _heroes;
};

} // namespace brackwold
