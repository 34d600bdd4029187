/*
 * Sorts stats into weapon or global and internal or not, and tells how a stat is written in an
 * upgrade line. The written forms stand in two tables, one for weapons and one for tomes, and each
 * lookup goes through LineOf, which throws for a stat that its table lacks. A stat may stand in
 * both tables with different value types, so a caller must use the functions that fit the kind of
 * power-up.
 */
#include "game/powerups/effect_type_extensions.h"

#include "base/collections/sequences.h"
#include "game/localisation/script_localization.h"

#include <array>
#include <span>

namespace brackwold {
namespace {

using enum StatType;
using enum StatValueType;
using Texts = ScriptLocalization;

/// How one stat reads in a description. A stat without a shared format is written in a weapon's own words.
struct Line {
    StatType Stat;
    StatValueType ValueType;
    // A function rather than a text, so that the translation is fetched when the line is asked for
    // and not when the table is built. Null means that there is a value type but no format.
    std::string (*Format)() = nullptr;
};

// The order is free, but a stat should stand here once, as the first match wins.
constexpr Line WeaponLines[] = {
    {ProjectileAmount, Flat, &Texts::projectileamount_shortDescription},
    {ProjectileSpeed, Percentage, &Texts::projectilespeed_shortDescription},
    {WeaponArea, Percentage, &Texts::weaponarea_shortDescription},
    {WeaponCooldown, Duration, &Texts::weaponcooldown_shortDescription},
    {WeaponDamage, Percentage, &Texts::weapondamage_shortDescription},
    {WeaponDuration, Duration, &Texts::weaponduration_shortDescription},
    {WeaponMaxPenetration, Flat, &Texts::weaponmaxpenetration_shortDescription},
    {CharacterHealthRegen, Percentage, &Texts::characterhealthregen_shortDescription},
    {WeaponPushbackForce, Percentage, &Texts::weaponpushbackforce_shortDescription},
    {WeaponStatusEffectDuration, Duration},
    {WeaponStatusEffectMultiplier, Percentage},
};

// Each entry needs a format, because ToUtilityLocaKey calls it without a check. Some stats share a
// text: CoinTome reads like CoinsBonus, and ReceivedDamageReduction like CharacterArmor.
constexpr Line TomeLines[] = {
    {ProjectileAmount, Flat, &Texts::projectileamount_util_shortDescription},
    {ProjectileSpeed, Percentage, &Texts::projectilespeed_util_shortDescription},
    {WeaponArea, Percentage, &Texts::weaponarea_util_shortDescription},
    {WeaponCooldown, Percentage, &Texts::weaponcooldown_util_shortDescription},
    {WeaponDamage, Percentage, &Texts::weapondamage_util_shortDescription},
    {WeaponDuration, Percentage, &Texts::weaponduration_util_shortDescription},
    {CharacterMovementSpeed, Percentage, &Texts::charactermovementspeed_util_shortDescription},
    {CharacterHealth, Percentage, &Texts::characterhealth_util_shortDescription},
    {CharacterHealthRegen, Percentage, &Texts::characterhealthregen_util_shortDescription},
    {XpBonus, Percentage, &Texts::xpbonus_util_shortDescription},
    {CoinsBonus, Percentage, &Texts::coinsbonus_util_shortDescription},
    {CoinTome, Percentage, &Texts::coinsbonus_util_shortDescription},
    {PickupRange, Percentage, &Texts::pickuprange_util_shortDescription},
    {CharacterArmor, Percentage, &Texts::characterarmor_util_shortDescription},
    {ReceivedDamageReduction, Percentage, &Texts::characterarmor_util_shortDescription},
    {Evasion, Percentage, &Texts::evasionchance_util_shortDescription},
    {EvasionChance, Percentage, &Texts::evasionchance_util_shortDescription},
    {CriticalHitChance, Percentage, &Texts::criticalhitchance_util_shortDescription},
    {RunGemCostReduction, Percentage, &Texts::run_gem_cost_reduction_shortDescription},
};

[[noreturn]] void ThrowNoLine(StatType statType) {
    throw std::out_of_range(fmt::format("statType {} has no line in this description", statType));
}

// The reference points into one of the constant tables above, so it stays valid after the call.
const Line& LineOf(std::span<const Line> lines, StatType statType) {
    const Line* line = FindFirst(lines, [&](const Line& each) { return each.Stat == statType; });
    if (!line)
        ThrowNoLine(statType);
    return *line;
}

} // namespace

// Lists the weapon stats and returns the opposite, so a stat added to StatType counts as global
// until it is named here. Having a line in WeaponLines does not decide it: CharacterHealthRegen
// has one and is still global.
bool IsGlobalStat(StatType statType) {
    constexpr std::array WeaponStats{ProjectileAmount,
                                     ProjectileSpeed,
                                     WeaponArea,
                                     WeaponCooldown,
                                     WeaponDamage,
                                     WeaponDuration,
                                     WeaponMaxPenetration,
                                     WeaponPushbackForce,
                                     WeaponStatusEffectDuration,
                                     CriticalHitChance,
                                     WeaponStatusEffectMultiplier,
                                     WeaponLifesteal};
    return !Contains(WeaponStats, statType);
}

bool IsInternal(StatType statType) {
    constexpr std::array Internal{
        ProjectileAmount,         PickupRange,   WeaponLifesteal,      CoinTome,
        ReceivedDamageReduction,  EvasionChance, EnemyDamageReduction, PlayerDamageFactorPhysical,
        PlayerDamageFactorMagical};
    // The resistances are matched by their place in the enum: whatever is declared from
    // EnemyFreezeResistance to EnemyStunResistance is internal, so reordering StatType can change
    // the answer.
    return Contains(Internal, statType) || (statType >= EnemyFreezeResistance && statType <= EnemyStunResistance);
}

StatValueType ToWeaponStatValueType(StatType statType) {
    return LineOf(WeaponLines, statType).ValueType;
}

std::string ToWeaponLocaKey(StatType statType) {
    const Line& line = LineOf(WeaponLines, statType);
    // LineOf has already thrown for a stat without a line. This stops one whose line has no
    // format, such as WeaponStatusEffectDuration, before a null pointer is called.
    if (!line.Format)
        ThrowNoLine(statType);
    return line.Format();
}

// Reads the tome table despite its general name: WeaponCooldown is a Percentage here but a
// Duration in ToWeaponStatValueType, and WeaponMaxPenetration throws.
StatValueType ToStatValueType(StatType statType) {
    return LineOf(TomeLines, statType).ValueType;
}

std::string ToUtilityLocaKey(StatType statType) {
    return LineOf(TomeLines, statType).Format();
}

} // namespace brackwold
