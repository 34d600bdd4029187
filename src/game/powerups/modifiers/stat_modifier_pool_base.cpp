/*
 * Stores modifiers by stat, globally and per weapon, and hands them to stats on request. Unique
 * effects are counted by type, and those with an entry in the tuning also get a ToggleableEffect
 * that switches their modifiers together. Such a modifier is shared between its toggleable and the
 * stat lists, so one switch acts wherever it was applied. Applying passes on what the lists hold
 * at that moment, so the pool has to be filled first.
 */
#include "game/powerups/modifiers/stat_modifier_pool_base.h"

#include "game/app/logging/i_logger.h"
#include "game/app/stats/stat_modifier.h"
#include "game/powerups/effect_data.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_unlockable_effect_data.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {
namespace {

// A new ToggleableEffect is off as well, so the two agree before SetEnabled is first called.
std::shared_ptr<ToggleableStatModifier> SwitchedOff(float value, StatModType type, const std::string& source) {
    return std::make_shared<ToggleableStatModifier>(value, type, false, 0, source);
}

} // namespace

// A stat type without modifiers leaves the stat as it is. The lifetime goes along with each
// modifier and is the caller's to end.
void StatModifierPoolBase::Apply(const Modifiers& modifiers, StatType type, IModifiableStat& stat,
                                 IDisposer& lifetime) {
    if (const auto* ofType = modifiers.Find(type)) {
        for (const StatModifierPtr& modifier : *ofType)
            stat.AddModifier(modifier, lifetime);
    }
}

void StatModifierPoolBase::ApplyModifiers(StatType type, IModifiableStat& stat, IDisposer& lifetime) const {
    Apply(_globalModifiers, type, stat, lifetime);
}

// A weapon's stat receives the global modifiers of that type first and then those listed for the
// weapon itself, so callers need not call ApplyModifiers as well.
void StatModifierPoolBase::ApplyWeaponModifiers(WeaponId weaponId, StatType type, IModifiableStat& stat,
                                                IDisposer& lifetime) const {
    ApplyModifiers(type, stat, lifetime);
    if (const Modifiers* modifiers = _weaponModifiers.Find(weaponId))
        Apply(*modifiers, type, stat, lifetime);
}

void StatModifierPoolBase::ToggleUniqueEffect(UniqueEffectType type, bool isEnabled) {
    if (IToggleableEffect* effect = _toggleableUniqueEffects.GetValueOrDefault(type))
        effect->SetEnabled(isEnabled);
    else
        _logger.Error("Tried to toggle unique effect {} but it was not found", type);
}

// Empty both when the hero has no such skill and when it is still locked, so a caller cannot tell
// the two cases apart.
std::optional<float> StatModifierPoolBase::UnlockedCoreSkillValue(UniqueEffectType type) const {
    const IHeroCoreSkillModel* skill = _coreSkills.GetValueOrDefault(type);
    return skill && skill->IsUnlocked().Value() ? std::optional(skill->EffectValue()) : std::nullopt;
}

void StatModifierPoolBase::AddModifier(StatType type, StatModifierPtr modifier) {
    _globalModifiers[type].push_back(std::move(modifier));
}

void StatModifierPoolBase::AddModifier(const StatEffectData& effect, std::string source) {
    AddModifier(effect.StatType, std::make_shared<StatModifier>(effect.Value, effect.OperationType, std::move(source)));
}

void StatModifierPoolBase::AddWeaponModifier(WeaponId weaponId, StatType type, StatModifierPtr modifier) {
    _weaponModifiers[weaponId][type].push_back(std::move(modifier));
}

void StatModifierPoolBase::SetupModifiers(const EffectData& effect, std::string source) {
    if (effect.IsUniqueEffect())
        AddUniqueEffect(effect.UniqueEffectType, source);
    else
        AddModifier(effect.StatEffect, std::move(source));
}

// The count grows with every grant, but the toggleable is made once. Two grants of a toggleable
// type give a count of 2, one logged error and one set of modifiers with the source text of the
// first.
void StatModifierPoolBase::AddUniqueEffect(UniqueEffectType type, const std::string& source) {
    ++_activeUniqueEffects[type];
    if (_toggleableUniqueEffects.ContainsKey(type))
        _logger.Error("Trying to add a toggleable effect multiple times: {}", type);
    TryAddUniqueToggleableEffect(type, source);
}

void StatModifierPoolBase::SetupHeroCoreSkills(const IHeroModel& hero) {
    // Locked skills are stored too, since UnlockedCoreSkillValue tests the lock when it is asked.
    // Skills with a plain stat effect are left out, as the store is keyed by unique effect.
    for (const IHeroCoreSkillModel* skill : hero.CoreSkills()) {
        if (const EffectData& effect = skill->EffectData().EffectData; effect.IsUniqueEffect())
            _coreSkills.Add(effect.UniqueEffectType, skill);
    }
}

void StatModifierPoolBase::TryAddUniqueToggleableEffect(UniqueEffectType type, const std::string& source) {
    const ToggleableUniqueEffectData* data = _effectsConfig.ToggleableUniqueEffects.Find(type);
    if (!data || _toggleableUniqueEffects.ContainsKey(type))
        return;

    // The dictionary below keeps the address of this element. A std::list does not move its
    // elements when it grows, whereas a vector could leave that pointer dangling.
    ToggleableEffect& toggleable = _toggleables.emplace_back();
    for (const ToggleableUniqueEffectMapping& mapping : data->EffectsMappings) {
        for (const StatEffectData& effect : mapping.StatEffects) {
            const auto modifier = SwitchedOff(StrengthOf(effect, type), effect.OperationType, source);
            toggleable.Add(modifier);
            AddToTargets(mapping, effect.StatType, modifier);
        }
    }
    _toggleableUniqueEffects.Add(type, &toggleable);
}

// The skill's value steps in only for the stat that the skill names. If an effect is tuned to 20
// on two stats and the skill replaces the first with 35, the strengths are 35 and 20.
float StatModifierPoolBase::StrengthOf(const StatEffectData& effect, UniqueEffectType type) const {
    const IHeroCoreSkillModel* skill = _coreSkills.GetValueOrDefault(type);
    const bool isReplaced =
        skill && skill->EffectData().CoreEffectUsageType == HeroCoreEffectUsageType::ReplaceToggleableEffectStat &&
        skill->EffectData().CoreEffectStatType == effect.StatType;
    return isReplaced ? skill->EffectValue() : effect.Value;
}

void StatModifierPoolBase::AddToTargets(const ToggleableUniqueEffectMapping& mapping, StatType type,
                                        const StatModifierPtr& modifier) {
    // For the target All the modifier becomes global, and the mapping's WeaponId is not read.
    if (mapping.EffectTargetType == EffectTargetType::All)
        return AddModifier(type, modifier);

    AddWeaponModifier(mapping.WeaponId, type, modifier);
    const WeaponData* weapon = _powerUpsConfig.FindWeaponConfig(mapping.WeaponId);
    // The evolution is added only if the weapon is in the config and can evolve; otherwise the
    // modifier stays with the named weapon.
    if (mapping.EffectTargetType == EffectTargetType::SpecificWeaponAndEvo && weapon && weapon->CanEvolve())
        AddWeaponModifier(weapon->Evolution, type, modifier);
}

// Unlike TryAddUniqueToggleableEffect, this records no unique effect type, so the returned
// reference is the caller's way to switch the effect. It stays valid until Clear.
IToggleableEffect& StatModifierPoolBase::CreateToggleableEffect(const std::vector<StatEffectData>& effects,
                                                                const std::string& source) {
    ToggleableEffect& toggleable = _toggleables.emplace_back();
    for (const StatEffectData& effect : effects) {
        const auto modifier = SwitchedOff(effect.Value, effect.OperationType, source);
        toggleable.Add(modifier);
        AddModifier(effect.StatType, modifier);
    }
    return toggleable;
}

void StatModifierPoolBase::CreateCompoundModifiers() {
    for (const CompoundEffectData& effect : _effectsConfig.CompoundEffects) {
        // With DivideSourceBy100 a source stat of 250 gives a modifier value of 2.5, and without
        // it 250.
        const double divisor = effect.DivideSourceBy100 ? 100 : 1;
        const IStat& source = _playerStats.Get(effect.SourceStatType);
        // The divisor is captured by value because the mapping can outlive this loop pass.
        const auto value = source.Current().Map([divisor](double current) { return current / divisor; });
        AddModifier(effect.TargetStatType,
                    ToStatModifier(value, effect.OperationType, fmt::format("Stat - {}", effect.SourceStatType)));
    }
}

void StatModifierPoolBase::ApplyAllModifiers(IDisposer& lifetime) {
    // Weapon modifiers are not applied here; they wait for ApplyWeaponModifiers.
    for (const auto& [type, stat] : _playerStats.Stats())
        ApplyModifiers(type, *stat, lifetime);
    for (const auto& [type, toggleable] : _toggleableUniqueEffects) {
        // A toggleable can exist merely because the tuning lists it, so the effect must also have
        // been granted by some source. GetValue finds its entry, since toggleables are made only
        // for types in the tuning.
        if (HasUniqueEffect(type) &&
            _effectsConfig.ToggleableUniqueEffects.GetValue(type).AutoEnableIfUniqueEffectIsActive)
            toggleable->SetEnabled(true);
    }
}

void StatModifierPoolBase::Clear() {
    _globalModifiers.Clear();
    _weaponModifiers.Clear();
    _activeUniqueEffects.Clear();
    // The pointers are dropped here, before the effects that they point to are destroyed at the
    // end.
    _toggleableUniqueEffects.Clear();
    _coreSkills.Clear();
    _unlockedEvolutionIds.clear();
    _toggleables.clear();
}

} // namespace brackwold
