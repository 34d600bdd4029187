/*
 * Pays out hero shards by settling on a hero, adding to that hero's saved count and reporting what
 * was given. Payouts go through Grant and payments come straight to ChangeShards, so both share
 * its limits on the balance.
 */
#include "game/meta/heroes/shards/hero_shards_processor.h"

#include "base/random/i_random.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/item_catalog.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

ItemList HeroShardsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    const HeroShardsType type = entry.Item.HeroShardsType;
    if (!IsPack(type)) {
        const HeroId hero = type == HeroShardsType::HeroShardConcrete ? entry.Item.HeroId : DrawHero();
        // PackItemFor is evaluated before Grant runs, so a missing pack item throws before any
        // shards are added.
        return {Grant(hero, item.Amount, PackItemFor(item.Amount))};
    }
    ItemList granted;
    // Each pack draws its own hero: an amount of 3 gives three entries, and the same hero may
    // appear more than once.
    for (std::int64_t pack = 0; pack < item.Amount; ++pack)
        granted.push_back(Grant(DrawHero(), _config.GetShardsAmountFromPack(type), item.Id));
    return granted;
}

Observable<std::int64_t> HeroShardsProcessor::HeldAmount(const Item& item) const {
    if (IHeroPersistence* hero = _heroes->Heroes().GetValueOrDefault(item.HeroId))
        return hero->Shards();
    return Observable<std::int64_t>::Return(0);
}

HeroId HeroShardsProcessor::DrawHero() {
    std::vector<HeroId> candidates = _heroes->Heroes().Keys();
    // The pool supplies the heroes, but their faction is only known from the config, hence the
    // lookup for each.
    std::erase_if(candidates, [this](HeroId hero) {
        return _heroConfig.HeroesById.GetValue(hero).Faction == HeroFactionType::Special;
    });
    return _random.Pick(candidates);
}

ItemDto HeroShardsProcessor::Grant(HeroId hero, std::int64_t amount, int packItemId) {
    ChangeShards(hero, amount);
    return {.Id = _catalog.GetHeroShardId(hero), .Amount = amount, .PackItemId = packItemId};
}

int HeroShardsProcessor::PackItemFor(std::int64_t amount) const {
    const HeroShardsType type = _config.GetPackTypeBasedOnAmount(amount);
    for (const ItemData* entry : _catalog.GetItemsOfType(ItemType::HeroShards)) {
        if (entry->Item.HeroShardsType == type)
            return entry->Id;
    }
    throw std::out_of_range(fmt::format("Couldn't find pack item for type {}!", type));
}

void HeroShardsProcessor::ChangeShards(HeroId hero, std::int64_t change) {
    IHeroPersistence* progress = _heroes->Heroes().GetValueOrDefault(hero);
    if (!progress) {
        _logger.Error("Missing {} in hero pool persistence!", hero);
        return;
    }
    const std::int64_t held = progress->Shards().Value();
    // Keeps the balance between 0 and INT64_MAX, given that it starts out there. With 5 held, a
    // change of -8 is cut to -5 and leaves 0; the upper bound prevents the sum from overflowing.
    progress->Shards().Set(held + std::clamp(change, -held, INT64_MAX - held));
}

} // namespace brackwold
