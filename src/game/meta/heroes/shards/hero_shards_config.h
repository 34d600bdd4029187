#pragma once

#include "base/records/record.h"
#include "game/economy/item_dto.h"
#include "game/meta/heroes/hero_shards_type.h"
#include "game/shop/hero_shards/rotating_hero_shards_offer_savegame.h"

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

/// Which catalogue entry sells a pack size of the shop's rotating hero-shard offer, and how many shards it holds.
struct RotatingHeroShardsOfferSettings {
    RotatingHeroShardsOfferType OfferType{};
    int IapId = 0;
    int ShardsAmount = 1;
    RECORD(RotatingHeroShardsOfferSettings, OfferType, IapId, ShardsAmount);
};

/// How the rotating offer's line of shards is laid out: the icon's size in percent, its rise in em, and the amount's
/// size when it has one of its own.
struct RotatingHeroShardsOfferRewardTextSettings {
    int ShardSize = 100;
    float VerticalOffset = 0;
    bool UseRewardAmountSize = false;
    int RewardAmountSize = 100;
    RECORD(RotatingHeroShardsOfferRewardTextSettings, ShardSize, VerticalOffset, UseRewardAmountSize, RewardAmountSize);
};

struct HeroShardsConfig {
    /// From the smallest up.
    std::vector<HeroShardsPackSettings> Packs;
    /// In runestones, for one opening of the runic portal.
    int PortalPrice = 1;
    /// The portal's rewards for each pull; a pull of nothing but hero orbs has its last one replaced.
    int AmountOfRewardsPerPull = 3;
    ItemDto ItemToReplace3RdHeroOrbs;
    /// What the portal pays while its lesson runs: two lots of the lesson hero's shards, and skill books.
    int TutorialAmountSmall = 0;
    int TutorialAmountBig = 0;
    int TutorialSkillBooks = 0;

    /// 1 for what is no pack. Throws for a pack that is not listed.
    std::int64_t GetShardsAmountFromPack(HeroShardsType type) const;
    /// The smallest pack that holds so many, or else the largest.
    HeroShardsType GetPackTypeBasedOnAmount(std::int64_t amount) const;

    std::vector<RotatingHeroShardsOfferSettings> RotatingOfferSettings;
    RotatingHeroShardsOfferRewardTextSettings PopUpOfferSettings;
    RotatingHeroShardsOfferRewardTextSettings ShopPanelSettings;

    /// The pack sizes from the fewest shards, those of equal amounts in their order.
    std::vector<RotatingHeroShardsOfferType> GetRotatingHeroShardsOfferTypes() const;
    /// Throws for a size without settings.
    int ShardsAmountInOffer(RotatingHeroShardsOfferType type) const;
    /// Throws for an entry without settings.
    RotatingHeroShardsOfferType OfferTypeOf(int iapId) const;

    RECORD(HeroShardsConfig, Required(Packs), PortalPrice, AmountOfRewardsPerPull, Required(ItemToReplace3RdHeroOrbs),
           TutorialAmountSmall, TutorialAmountBig, TutorialSkillBooks, RotatingOfferSettings, PopUpOfferSettings,
           ShopPanelSettings);
};

using IHeroShardsConfig = HeroShardsConfig;

} // namespace brackwold
