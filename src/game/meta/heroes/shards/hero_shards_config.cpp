/*
 * Answers lookups over the shard settings: what a pack holds, which pack suits an amount, and how
 * the shop's rotating offers map to sizes and entries. The lists are searched on each call and
 * nothing is cached.
 */
#include "game/meta/heroes/shards/hero_shards_config.h"

#include "game/meta/rewards/reward_view.h"

namespace brackwold {

bool IsPack(HeroShardsType type) {
    // Relies on the enum's order: every pack type has to be declared from HeroShardSingleShardPack
    // on, and every other type before it.
    return type >= HeroShardsType::HeroShardSingleShardPack;
}

GeneralRarity ToRarity(HeroShardsType type) {
    using enum HeroShardsType;
    switch (type) {
    case HeroShardConcrete:
    case HeroShardSingleShardPack: return GeneralRarity::Common;
    case HeroShardsSmallPack: return GeneralRarity::Great;
    case HeroShardsMediumPack: return GeneralRarity::Rare;
    case HeroShardsLargePack: return GeneralRarity::Epic;
    case HeroShardsGiantPack: return GeneralRarity::Legendary;
    case HeroShardsExtremelySuperLargePack: return GeneralRarity::Ascended;
    default: throw std::out_of_range(fmt::format("heroShardsType: {} has no rarity", type));
    }
}

std::int64_t HeroShardsConfig::GetShardsAmountFromPack(HeroShardsType type) const {
    if (!IsPack(type))
        return 1;
    const auto pack = std::ranges::find(Packs, type, &HeroShardsPackSettings::Type);
    if (pack == Packs.end())
        throw std::out_of_range(fmt::format("Missing pack settings for type {}!", type));
    return pack->ShardsAmount;
}

HeroShardsType HeroShardsConfig::GetPackTypeBasedOnAmount(std::int64_t amount) const {
    // Finds the first pack that holds at least the amount, which needs Packs sorted by
    // ShardsAmount and not empty. With packs of 1, 10 and 50, an amount of 12 gives the pack of
    // 50, and so does 80, through the fallback to the last.
    const auto pack = std::ranges::lower_bound(Packs, amount, {}, &HeroShardsPackSettings::ShardsAmount);
    return pack != Packs.end() ? pack->Type : Packs.back().Type;
}

std::vector<RotatingHeroShardsOfferType> HeroShardsConfig::GetRotatingHeroShardsOfferTypes() const {
    std::vector<const RotatingHeroShardsOfferSettings*> settings;
    settings.reserve(RotatingOfferSettings.size());
    for (const RotatingHeroShardsOfferSettings& offer : RotatingOfferSettings)
        settings.push_back(&offer);
    // Sorts pointers, so the configured list keeps its own order. Offers A, B and C of 30, 10 and
    // 30 shards come out as B, A, C.
    std::ranges::stable_sort(settings, {}, &RotatingHeroShardsOfferSettings::ShardsAmount);
    std::vector<RotatingHeroShardsOfferType> types;
    types.reserve(settings.size());
    for (const RotatingHeroShardsOfferSettings* offer : settings)
        types.push_back(offer->OfferType);
    return types;
}

int HeroShardsConfig::ShardsAmountInOffer(RotatingHeroShardsOfferType type) const {
    for (const RotatingHeroShardsOfferSettings& offer : RotatingOfferSettings)
        if (offer.OfferType == type)
            return offer.ShardsAmount;
    throw std::logic_error(fmt::format("No rotating hero-shard offer of size {}", type));
}

RotatingHeroShardsOfferType HeroShardsConfig::OfferTypeOf(int iapId) const {
    // The first match wins, so an IapId listed twice resolves to the earlier entry.
    for (const RotatingHeroShardsOfferSettings& offer : RotatingOfferSettings)
        if (offer.IapId == iapId)
            return offer.OfferType;
    throw std::logic_error(fmt::format("No rotating hero-shard settings for offer {}", iapId));
}

} // namespace brackwold
