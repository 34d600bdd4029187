#include "game/meta/heroes/shards/hero_shards_config.h"

#include "game/meta/rewards/reward_view.h"

namespace brackwold {

bool IsPack(HeroShardsType type) {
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
    const auto pack = std::ranges::lower_bound(Packs, amount, {}, &HeroShardsPackSettings::ShardsAmount);
    return pack != Packs.end() ? pack->Type : Packs.back().Type;
}

} // namespace brackwold
