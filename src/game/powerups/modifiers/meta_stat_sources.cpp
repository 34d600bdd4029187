/*
 * Turns what the player holds outside a run, from the login streak to forge choices, into entries
 * of a modifier pool. AddAll runs the sources one after another, and what they produce meets in
 * the pool that the constructor was given. Effects known to be plain stats go in through
 * AddModifier, while those that may be unique go through SetupModifiers, which tells the two
 * apart. Conditions such as equipped, unlocked or premium are read once during the call, so a
 * later change to them is not picked up here.
 */
#include "game/powerups/modifiers/meta_stat_sources.h"

#include "base/collections/sequences.h"
#include "game/app/logging/i_logger.h"
#include "game/app/stats/stat_modifier.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/powerups/i_effect_stat_model.h"
#include "game/powerups/modifiers/stat_modifier_pool_base.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/login_streak/i_login_streak_model.h"

namespace brackwold {

// The sources append to lists that the pool keeps per stat, so this order is also the order in
// which the modifiers of a stat are listed and later applied. The pool's core skills must be in
// place before this call, because equipment, heroes and forge options can add unique effects whose
// strength depends on them.
void MetaStatSources::AddAll(const IHeroModel& hero, bool isPlayground) {
    CreateLoginStreakModifiers();
    CreateTalentModifiers();
    CreateBattlePassModifiers();
    CreateEquipmentModifiers();
    CreateHeroModifiers(hero);
    CreateJewelModifiers();
    CreateForgeModifiers(isPlayground);
}

void MetaStatSources::CreateLoginStreakModifiers() {
    // An active streak of zero days adds nothing, rather than a modifier of zero.
    if (!_loginStreak.IsActive().Value() || _loginStreak.CurrentStreakDays().Value() <= 0)
        return;
    const double bonus = _loginStreak.CurrentCoinBonus().Value();
    _pool.AddModifier(StatType::CoinsBonus, std::make_shared<StatModifier>(bonus, StatModType::Flat, "LoginStreak"));
}

void MetaStatSources::CreateTalentModifiers() {
    for (const IEffectStatModel* talent : _talents) {
        // Talents bring finished modifiers with them, so no source text is added here.
        for (const auto& [type, modifier] : talent->StatModifiers())
            _pool.AddModifier(type, modifier);
    }
}

void MetaStatSources::CreateBattlePassModifiers() {
    if (!_battlePass.IsPremiumActive().Value())
        return;
    for (const StatEffectData& effect : _battlePassConfig.BpBonusStatEffects)
        _pool.AddModifier(effect, "BattlePass");
}

void MetaStatSources::CreateEquipmentModifiers() {
    for (const auto& [id, item] : _equipment.Inventory()) {
        if (!item->IsEquipped().Value())
            continue;
        const EquipmentData& data = item->Data();
        const std::string label = fmt::format("{} {} Lvl {}", item->Rarity(), data.NameKey, item->Level().Value());
        _pool.AddModifier({data.MainEffect.StatType, data.MainEffect.OperationType, item->GetMainEffectValue()},
                          "Equipment MainEffect - " + label);
        // Rarity effects build up: an item of the third rarity gets those of the first, second and
        // third, and not those of the fourth. An item that is not equipped never gets this far.
        for (const EquipmentRarityEffectData& effect : data.RarityEffects) {
            if (effect.Rarity <= item->Rarity())
                _pool.SetupModifiers(effect.EffectData, "Equipment RarityEffect - " + label);
        }
    }
    // The set pointer is null when no set is active, and then there is no bonus. The set counts
    // once, outside the loop over the items.
    if (const EquipmentSetData* set = _equipment.GetActiveSetData())
        _pool.SetupModifiers(set->EffectData, "Equipment Set Bonus - " + set->NameKey);
}

// Goes through the listed heroes, because a hero who is not being played can still contribute
// effects marked as global. The upgrade and promotion bonuses are for the played hero alone, who
// must be in the list to receive them.
void MetaStatSources::CreateHeroModifiers(const IHeroModel& playedHero) {
    for (const auto& [id, listed] : _heroes.Heroes()) {
        const bool isPlayed = id == playedHero.Id();
        // For the played hero the argument replaces the listed entry, so level and data come from
        // the model that the caller passed in.
        const IHeroModel& hero = isPlayed ? playedHero : *listed;
        if (isPlayed)
            AddHeroBonuses(hero);
        for (const HeroUnlockableEffectData& effect : hero.Data().UnlockableEffects) {
            // The unlock level itself counts: an effect with UnlockLevel 10 is added at hero level
            // 10 but not at 9. On a hero who is not played it must also be global.
            if (hero.Level().Value() >= effect.UnlockLevel && (isPlayed || effect.IsGlobalEffect))
                _pool.SetupModifiers(effect.EffectData,
                                     fmt::format("Hero Unlockable Effect - {} Lvl {}", id, effect.UnlockLevel));
        }
    }
}

void MetaStatSources::AddHeroBonuses(const IHeroModel& hero) {
    const auto addHpAndDamage = [this](HeroBonusEffects bonus, const std::string& source) {
        _pool.AddModifier(StatType::CharacterHealth,
                          ToStatModifier(bonus.Hp.Current(), _promotionConfig.HpStatModType, source));
        _pool.AddModifier(StatType::WeaponDamage,
                          ToStatModifier(bonus.Damage.Current(), _promotionConfig.DamageStatModType, source));
    };
    const std::string promotion = fmt::format("Hero Promotion Bonus - {}", hero.Id());
    addHpAndDamage(hero.UpgradeBonusEffects(), fmt::format("Hero Upgrade Bonus - {}", hero.Id()));
    addHpAndDamage(hero.PromotionBonusEffects(), promotion);

    // Besides health and damage, promotion raises one stat that the hero's own data names. It
    // carries the same source text as the other promotion bonuses.
    const HeroSpecificBonusEffect own = hero.PromotionHeroSpecificStatBonusEffect();
    _pool.AddModifier(own.Data.StatType, ToStatModifier(own.Stat.Current(), own.Data.OperationType, promotion));
}

void MetaStatSources::CreateJewelModifiers() {
    for (const auto& [id, slot] : _jewels.JewelsSlots()) {
        const auto* jewel = _jewels.Inventory().Find(slot->EquippedJewelInstanceId().Value());
        // The lookup gives null when the inventory has no jewel under the slot's instance id, and
        // that slot is passed over. A jewel in a slot that is locked does not count either.
        if (!jewel || !slot->IsUnlocked().Value())
            continue;
        const JewelData& data = (*jewel)->Data();
        const int level = (*jewel)->Level().Value();
        _pool.AddModifier({data.Effect.StatType, data.Effect.OperationType, data.Effect.GetValueAtLevel(level)},
                          fmt::format("Jewel Effect - {} Lvl {}", data.Type, level));
    }
}

void MetaStatSources::CreateForgeModifiers(bool isPlayground) {
    for (const WeaponData& weapon : _powerUpsConfig.Weapons) {
        if (weapon.CanEvolve() && (weapon.WeaponType == WeaponType::Normal || (isPlayground && weapon.ForgeEnabled)))
            _pool.AddUnlockedEvolution(weapon.Evolution);

        // The position in this collection is the forge level minus one, and the value there is the
        // index of the option chosen at that level.
        const ReactiveCollection<int>& choices = _collection.GetWeapon(weapon.WeaponId).WeaponsmithLevels();
        for (int index = 0; index < choices.Count(); ++index) {
            // With two options per level and the choices {1, 5}, level 1 takes its second option.
            // Level 2 has no option 5, so that is logged and its option 0 is used. If the weapon
            // has no such level at all, options is null and the level adds nothing.
            const WeaponsmithUpgradeLevel* options = FindAt(weapon.WeaponsmithUpgradeLevels, index);
            const WeaponsmithUpgradeOption* option = options ? FindAt(*options, choices[index]) : nullptr;
            if (!option) {
                _logger.LogRelease("{} has no forge option {} at level {}", weapon.WeaponId, choices[index], index + 1);
                option = options ? FindAt(*options, 0) : nullptr;
            }
            if (option)
                AddForgeOption(weapon, *option, index + 1);
        }
    }
}

// An option yields one of three things, tested in this order: an unlocked evolution, a unique
// effect or a stat modifier. The early returns keep the stat fields from being read for the first
// two.
void MetaStatSources::AddForgeOption(const WeaponData& weapon, const WeaponsmithUpgradeOption& option, int level) {
    using enum WeaponModificationType;

    const std::string source = fmt::format("{} - Weaponsmith - Lvl {}", weapon.WeaponId, level);
    if (option.UpgradeType == WeaponsmithUpgradeType::UnlockEvolution)
        return _pool.AddUnlockedEvolution(option.EvolutionId);
    if (option.UniqueEffectType)
        return _pool.AddUniqueEffect(*option.UniqueEffectType, source);

    const StatEffectData& effect = option.StatEffect;
    // NormalAndEvo passes both of the last two tests, so this one modifier is listed under the
    // weapon and under its evolution.
    const auto modifier = std::make_shared<StatModifier>(effect.Value, effect.OperationType, source);
    const WeaponModificationType target = option.WeaponModificationType;
    if (target == Global)
        _pool.AddModifier(effect.StatType, modifier);
    if (target == Normal || target == NormalAndEvo)
        _pool.AddWeaponModifier(weapon.WeaponId, effect.StatType, modifier);
    if (target == Evolution || target == NormalAndEvo)
        _pool.AddWeaponModifier(weapon.Evolution, effect.StatType, modifier);
}

} // namespace brackwold
