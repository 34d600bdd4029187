#pragma once

#include "base/inject/inject.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/modifiers/toggleable_effect.h"

#include <list>

namespace brackwold {

class IHeroModel;
class ILogger;
class IPlayerStatsModel;
struct EffectData;
struct EffectsConfig;
struct PowerUpsConfig;
struct StatEffectData;
struct ToggleableUniqueEffectMapping;

/// The stores of a pool of modifiers. A subclass fills them from its sources (see MetaStatSources), in the order in
/// which they are to be listed, and then calls ApplyAllModifiers. A source text is for inspection only.
class StatModifierPoolBase : public virtual IStatModifierPool {
public:
    void ApplyModifiers(StatType type, IModifiableStat& stat, IDisposer& lifetime) const final;
    void ApplyWeaponModifiers(WeaponId weaponId, StatType type, IModifiableStat& stat, IDisposer& lifetime) const final;
    const OrderedDictionary<UniqueEffectType, int>& ActiveUniqueEffects() const final { return _activeUniqueEffects; }
    const OrderedDictionary<UniqueEffectType, IToggleableEffect*>& ToggleableUniqueEffects() const final {
        return _toggleableUniqueEffects;
    }
    const std::set<WeaponId>& UnlockedEvolutionIds() const final { return _unlockedEvolutionIds; }
    const OrderedDictionary<UniqueEffectType, const IHeroCoreSkillModel*>& HeroCoreSkillsByUniqueEffect() const final {
        return _coreSkills;
    }
    void ToggleUniqueEffect(UniqueEffectType type, bool isEnabled) final;
    std::optional<float> UnlockedCoreSkillValue(UniqueEffectType type) const final;

    void AddModifier(StatType type, StatModifierPtr modifier);
    void AddModifier(const StatEffectData& effect, std::string source);
    void AddWeaponModifier(WeaponId weaponId, StatType type, StatModifierPtr modifier);
    void SetupModifiers(const EffectData& effect, std::string source);
    void AddUniqueEffect(UniqueEffectType type, const std::string& source);
    void AddUnlockedEvolution(WeaponId evolutionId) { _unlockedEvolutionIds.insert(evolutionId); }

protected:
    /// Comes before every source, because a core skill sets the strength of its toggleable effect.
    void SetupHeroCoreSkills(const IHeroModel& hero);
    /// Does nothing for an effect that has its toggleable already, or none in the tuning.
    void TryAddUniqueToggleableEffect(UniqueEffectType type, const std::string& source);
    IToggleableEffect& CreateToggleableEffect(const std::vector<StatEffectData>& effects, const std::string& source);
    void CreateCompoundModifiers();
    /// Hands the global modifiers to the player's stats, and switches on the effects that start so.
    void ApplyAllModifiers(IDisposer& lifetime);
    /// Empties the stores. End the lifetime of ApplyAllModifiers first.
    void Clear();

    const EffectsConfig& _effectsConfig = Inject();

private:
    using Modifiers = OrderedDictionary<StatType, std::vector<StatModifierPtr>>;

    static void Apply(const Modifiers& modifiers, StatType type, IModifiableStat& stat, IDisposer& lifetime);
    float StrengthOf(const StatEffectData& effect, UniqueEffectType type) const;
    void AddToTargets(const ToggleableUniqueEffectMapping& mapping, StatType type, const StatModifierPtr& modifier);

    const PowerUpsConfig& _powerUpsConfig = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    ILogger& _logger = Inject();

    Modifiers _globalModifiers;
    OrderedDictionary<WeaponId, Modifiers> _weaponModifiers;
    OrderedDictionary<UniqueEffectType, int> _activeUniqueEffects;
    OrderedDictionary<UniqueEffectType, IToggleableEffect*> _toggleableUniqueEffects;
    OrderedDictionary<UniqueEffectType, const IHeroCoreSkillModel*> _coreSkills;
    std::set<WeaponId> _unlockedEvolutionIds;
    std::list<ToggleableEffect> _toggleables;
};

} // namespace brackwold
