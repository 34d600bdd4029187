#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/currency_type.h"

namespace brackwold {

struct HeroUnlockableEffectData;

/// One of a hero's three core skills. Its level is bought with skill books, through `IHeroModel::SkillUpgrade`.
class IHeroCoreSkillModel {
public:
    virtual ~IHeroCoreSkillModel() = default;

    virtual const HeroUnlockableEffectData& EffectData() const = 0;
    virtual int UnlockLevel() const = 0;
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const ReactiveProperty<int>& Level() const = 0;
    /// Also false at the cap of the hero's present rank.
    virtual const ReactiveProperty<bool>& CanUpgrade() const = 0;
    virtual float EffectValue() const = 0;
    /// These two go by the cap of the final rank.
    virtual int MaxLevel() const = 0;
    virtual bool IsMaxedOut() const = 0;
    virtual CurrencyType UpgradeCostType() const = 0;
    /// In books, for the next level.
    virtual int UpgradeCost() const = 0;
};

} // namespace brackwold
