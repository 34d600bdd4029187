#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// One hero's stored progress.
class IHeroPersistence {
public:
    virtual ~IHeroPersistence() = default;

    virtual HeroId Id() const = 0;
    /// 0 while locked.
    virtual ReactiveProperty<int>& Level() = 0;
    virtual ReactiveProperty<int>& PromotionLevel() = 0;
    virtual ReactiveProperty<int>& Rank() = 0;
    virtual ReactiveProperty<std::int64_t>& Shards() = 0;
    /// Of the core skill that unlocks at this hero level; from 1.
    virtual ReactiveProperty<int>& GetSkillLevel(int unlockLevel) = 0;
    virtual bool IsUnlocked() const = 0;

    /// Takes the level and the skills back to 1. Promotions, rank and shards stay.
    virtual void ResetHero() = 0;
};

class IHeroPoolPersistence {
public:
    virtual ~IHeroPoolPersistence() = default;

    /// Every enabled or previewed hero, in the order of factions.
    virtual const OrderedDictionary<HeroId, IHeroPersistence*>& Heroes() const = 0;
    /// Always one of `Heroes`.
    virtual ReactiveProperty<HeroId>& SelectedHeroId() = 0;
};

} // namespace brackwold
