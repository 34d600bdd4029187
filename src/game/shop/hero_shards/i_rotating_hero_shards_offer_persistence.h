#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"
#include "game/run/player/hero_id.h"
#include "game/shop/hero_shards/rotating_hero_shards_offer_savegame.h"

#include <optional>

namespace brackwold {

/// The stored rotation of the hero-shard offer: which hero and pack are on offer, who was shown in this cycle, and
/// which packs were bought for whom.
class IRotatingHeroShardsOfferPersistence {
public:
    virtual ~IRotatingHeroShardsOfferPersistence() = default;

    virtual const ReactiveProperty<HeroId>& CurrentHeroId() const = 0;
    virtual const ReactiveProperty<bool>& IsEnabled() const = 0;
    virtual const ReactiveProperty<RotatingHeroShardsOfferType>& CurrentOfferType() const = 0;
    /// The local day on which the current offer was chosen.
    virtual DateTimeOffset SetupTime() const = 0;
    /// Shown in this cycle, or every pack bought for the hero.
    virtual bool WasHeroUsedOrBoughtOutCompletely(HeroId heroId) = 0;
    virtual void AddBoughtHero(RotatingHeroShardsOfferType offerType, HeroId heroId) = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void SetActiveOffer(RotatingHeroShardsOfferType offerType, HeroId heroId, DateTimeOffset date) = 0;
    /// A new cycle: every hero may be shown again.
    virtual void ResetUsedHeroes() = 0;
    /// The smallest pack not bought for the hero yet.
    virtual std::optional<RotatingHeroShardsOfferType> TryGetAvailableOfferTypeForHero(HeroId heroId) = 0;
};

/// Picks each local day the hero and the pack of the hero-shard offer.
class IRotatingHeroShardsOfferDeterminationModel {
public:
    virtual ~IRotatingHeroShardsOfferDeterminationModel() = default;

    virtual const ReactiveProperty<bool>& IsEnabled() const = 0;
    virtual const ReactiveProperty<RotatingHeroShardsOfferType>& CurrentOfferType() const = 0;
    /// Chooses again now, as after a purchase.
    virtual void UpdatedState() = 0;
};

} // namespace brackwold
