#pragma once

#include "base/records/record.h"
#include "game/meta/heroes/hero_shards_type.h"

#include <cstdint>
#include <vector>

namespace brackwold {

enum class GeneralRarity;

/// Whether the item stands for a set number of shards, of a hero who is drawn when it is granted.
bool IsPack(HeroShardsType type);
/// Throws for `HeroShardDynamicAmount`, whose look depends on its amount.
GeneralRarity ToRarity(HeroShardsType type);

struct HeroShardsPackSettings {
    HeroShardsType Type{};
    std::int64_t ShardsAmount = 1;
    RECORD(HeroShardsPackSettings, Type, ShardsAmount);
};

struct HeroShardsConfig {
    /// From the smallest up.
    std::vector<HeroShardsPackSettings> Packs;
    /// In runestones, for one opening of the runic portal.
    int PortalPrice = 1;

    /// 1 for what is no pack. Throws for a pack that is not listed.
    std::int64_t GetShardsAmountFromPack(HeroShardsType type) const;
    /// The smallest pack that holds so many, or else the largest.
    HeroShardsType GetPackTypeBasedOnAmount(std::int64_t amount) const;

    RECORD(HeroShardsConfig, Required(Packs), PortalPrice);
};

using IHeroShardsConfig = HeroShardsConfig;

} // namespace brackwold
