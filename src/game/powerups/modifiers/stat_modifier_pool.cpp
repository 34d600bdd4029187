/*
 * Builds the modifier pool of a run in its constructor: the sources fill the stores of the base
 * class, and the result is then handed to the player's stats. Tomes, level settings and toggleable
 * effects are added here, and the earnings from outside the run come through MetaStatSources.
 * Effects that depend on play are created switched off and are turned on later through their
 * IToggleableEffect. WatchRage merges the states of the rage effects into one flag.
 */
#include "game/powerups/modifiers/stat_modifier_pool.h"

#include "base/reactive/combine.h"
#include "game/app/stats/stat_modifier.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/i_tome_model.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

// The order matters. Core skills come first, since they can replace the strength of a toggleable
// effect. The meta sources precede CreateToggleableEffects, because AddUniqueEffect logs an error
// for a type whose toggleable exists already. WatchRage reads the effects made before it, and
// ApplyAllModifiers comes last because it passes on just what the lists hold by then.
StatModifierPool::StatModifierPool()
    : _missingHealthModifier(
          std::make_shared<StatModifier>(0, StatModType::PercentMultiply, "ExtraDamageMissingHealthPercent")) {
    SetupHeroCoreSkills(_hero);
    _metaSources.AddAll(_hero, IsPlayground(_levelModel.GameMode()));
    CreateTomeModifiers();
    CreateLevelModifiers();
    CreateToggleableEffects();
    AddModifier(StatType::WeaponDamage, _missingHealthModifier);
    CreateCompoundModifiers();
    WatchRage();
    ApplyAllModifiers(_disposer);
}

void StatModifierPool::CreateTomeModifiers() {
    for (const ITomeModel* tome : _tomes) {
        for (const auto& [type, modifier] : tome->StatModifiers())
            AddModifier(type, modifier);
    }
}

void StatModifierPool::CreateLevelModifiers() {
    const auto add = [this](const StatModifierSettings& setting, std::string source) {
        if (setting.AppliesTo(_hero.Faction()))
            AddModifier({setting.StatType, setting.OperationType, setting.Value}, std::move(source));
    };
    for (const StatModifierSettings& setting : _levelState.GameplayModifiers().StatModifiers)
        add(setting, fmt::format("GameplayModifier - {}", setting.Target));
    // The shrine settings are read in Adventure mode alone, and they pass the same faction test as
    // the gameplay modifiers.
    if (_levelModel.GameMode() == GameMode::Adventure) {
        for (const StatModifierSettings& shrine : _levelState.Adventure().ShrineModifiers)
            add(shrine, "Adventure Shrine");
    }
}

void StatModifierPool::CreateToggleableEffects() {
    _finalRageEffect = &CreateToggleableEffect(_effectsConfig.FinalRageEffects, "Final Rage");
    _pickUpRageEffect = &CreateToggleableEffect(_effectsConfig.PickUpRageEffects, "PickUp Rage");
    for (const PotionData& potion : _potionsConfig.Potions) {
        // A potion without this flag gets no entry, so a lookup in _potionEffects has to allow for
        // null.
        if (potion.IsToggleableModifierPotion)
            _potionEffects.Add(potion.Type,
                               &CreateToggleableEffect(potion.Effects, fmt::format("Potion {}", potion.Type)));
    }
    // This takes in the hero's ultimate, which a pick-up can set off at any hero level.
    for (const auto& [type, data] : _effectsConfig.ToggleableUniqueEffects)
        TryAddUniqueToggleableEffect(type, "Other Toggleable Effects");
}

void StatModifierPool::WatchRage() {
    using enum UniqueEffectType;

    // The first two effects were created unconditionally. The others depend on the tuning and the
    // potion list, so they join only if they are found.
    std::vector<Observable<bool>> rages{_pickUpRageEffect->Enabled(), _finalRageEffect->Enabled()};
    for (const UniqueEffectType type : {KnightSetRage, TinkererOverheat, BarbarianUnleashedFury}) {
        if (const IToggleableEffect* effect = ToggleableUniqueEffects().GetValueOrDefault(type))
            rages.push_back(effect->Enabled());
    }
    if (const IToggleableEffect* potion = _potionEffects.GetValueOrDefault(PotionType::Rage))
        rages.push_back(potion->Enabled());
    _anyRageEffectsActive.Follow(CombineLatestValuesIsAnyTrue(rages)).AddTo(_disposer);
}

} // namespace brackwold
