#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/json/raw_json.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/powerups/power_up_data.h"
#include "game/powerups/shot_aim.h"
#include "game/powerups/status_effect_data.h"
#include "game/powerups/tome_id.h"
#include "game/powerups/unique_effect_type.h"
#include "game/powerups/weapon_damage_type.h"
#include "game/powerups/weapon_type.h"
#include "game/powerups/weaponsmith_upgrade_option.h"

namespace brackwold {

/// The tuning of one weapon or evolution; see "A weapon" in docs/content.md.
struct WeaponData : PowerUpData {
    using StatValues = OrderedDictionary<StatType, float>;

    brackwold::WeaponType WeaponType = brackwold::WeaponType::Normal;
    WeaponDamageType DamageType = WeaponDamageType::Physical;
    bool ForgeEnabled = false;
    /// The recipe: at its last level and with this tome, the weapon can become its evolution.
    TomeId EvolutionRequirement{};
    brackwold::WeaponId Evolution{};
    /// Fires anew whenever a stat changes. A weapon that never hands its clock back needs this to grow.
    bool ReinitializeOnUpgrade = false;
    /// Keeps firing beside its evolution.
    bool ContinueOnEvolve = false;
    std::vector<StatusEffectData> StatusEffects;
    /// The stats of the first level, and what each further level adds to them.
    StatValues Stats;
    std::vector<StatValues> Upgrades;
    /// The terms of the level-up card's lines that are this weapon's own, by stat: "Napalm time {0}" says more than a
    /// shared line for the effects' duration could. A stat named here must be among its Stats.
    OrderedDictionary<StatType, std::string> UpgradeLines;
    std::vector<TomeId> BestUsedWith;
    float QuestKillMultiplier = 1;
    std::vector<WeaponsmithUpgradeLevel> WeaponsmithUpgradeLevels;
    /// Where its shots go.
    ShotAim Aim = ShotAim::Static;
    /// A stat of the hero's that the firing clock runs with, as mines are laid by distance.
    std::optional<StatType> ClockRunsWith;
    /// Its shots are never doubled by the hero's chance of double projectiles.
    bool NeverDoubled = false;
    /// A hero skill whose value adds to that chance.
    std::optional<UniqueEffectType> DoublingSkill;
    /// What each shot sounds like; a weapon whose views sound for themselves leaves it out.
    SfxClipType ShootSound = SfxClipType::None;
    /// The numbers that only this weapon's code knows; see BindWeaponSettings.
    RawJson Settings;
    DERIVED_RECORD(WeaponData, PowerUpData, WeaponType, DamageType, ForgeEnabled, EvolutionRequirement, Evolution,
                   ReinitializeOnUpgrade, ContinueOnEvolve, StatusEffects, Required(Stats), Upgrades, UpgradeLines,
                   BestUsedWith, QuestKillMultiplier, WeaponsmithUpgradeLevels, Aim, ClockRunsWith, NeverDoubled,
                   DoublingSkill, ShootSound, Settings);

    /// The key of its entry in the tuning.
    brackwold::WeaponId WeaponId{};

    bool CanEvolve() const { return WeaponType != brackwold::WeaponType::Evolution; }
    bool IsWeaponOrEvo(brackwold::WeaponId id) const { return id == WeaponId || (CanEvolve() && id == Evolution); }

    /// The options of a forge level, counted from 1. The second may be null.
    std::pair<const WeaponsmithUpgradeOption*, const WeaponsmithUpgradeOption*>
    GetWeaponsmithUpgradeOption(int level) const;

    /// What reaching that level brings, one line for each stat that changes.
    std::string LocalizedDescription(int level) const;

    /// Works out what the tuning leaves unsaid. Throws when an upgrade names a stat that the first level lacks.
    void Complete(brackwold::WeaponId id);
};

} // namespace brackwold
