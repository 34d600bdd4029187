#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/app/stats/i_stat.h"
#include "game/powerups/i_toggleable_effect.h"
#include "game/powerups/stat_type.h"
#include "game/powerups/unique_effect_type.h"
#include "game/powerups/weapon_id.h"
#include "game/run/pickups/potion_type.h"

#include <set>

namespace brackwold {

class IHeroCoreSkillModel;

/// Every modifier and unique effect that the meta-game and the run give the hero. It is complete by the time anybody
/// gets it: later changes happen inside its modifiers.
class IStatModifierPool {
public:
    virtual ~IStatModifierPool() = default;

    /// Adds the global modifiers of a type to a stat, until the lifetime ends.
    virtual void ApplyModifiers(StatType type, IModifiableStat& stat, IDisposer& lifetime) const = 0;
    /// The same, followed by the modifiers of that one weapon.
    virtual void ApplyWeaponModifiers(WeaponId weaponId, StatType type, IModifiableStat& stat,
                                      IDisposer& lifetime) const = 0;

    /// With the number of sources that grant each.
    virtual const OrderedDictionary<UniqueEffectType, int>& ActiveUniqueEffects() const = 0;
    virtual const OrderedDictionary<UniqueEffectType, IToggleableEffect*>& ToggleableUniqueEffects() const = 0;
    virtual const std::set<WeaponId>& UnlockedEvolutionIds() const = 0;
    /// Locked skills are listed too.
    virtual const OrderedDictionary<UniqueEffectType, const IHeroCoreSkillModel*>&
    HeroCoreSkillsByUniqueEffect() const = 0;
    /// Logs an error for an effect that cannot be switched.
    virtual void ToggleUniqueEffect(UniqueEffectType type, bool isEnabled) = 0;

    bool HasUniqueEffect(UniqueEffectType type) const { return ActiveUniqueEffects().ContainsKey(type); }
    /// The current value of the hero's core skill behind an effect; none if the hero lacks it or it is still locked.
    virtual std::optional<float> UnlockedCoreSkillValue(UniqueEffectType type) const = 0;
};

/// The pool of a run, with the effects that only a run has.
class IGameplayStatModifierPool : public virtual IStatModifierPool {
public:
    virtual const ReactiveProperty<bool>& AnyRageEffectsActive() const = 0;
    virtual IToggleableEffect& PickUpRageEffect() = 0;
    virtual IToggleableEffect& FinalRageEffect() = 0;
    virtual const OrderedDictionary<PotionType, IToggleableEffect*>& PotionEffects() const = 0;
    /// Multiplies all weapon damage by one plus its value.
    virtual IStatModifier& ExtraDamageMissingHealthPercentModifier() = 0;
};

} // namespace brackwold
