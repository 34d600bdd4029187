/*
 * Turns the weapon and tome tuning into lists plus the lookup tables derived from them. The
 * constructor takes the items one by one: each is completed, entered in the tables and then
 * appended to its list. The index tables hold positions in those lists, so reordering or erasing
 * entries afterwards would break the lookups.
 */
#include "game/powerups/power_ups_config.h"

#include "base/collections/sequences.h"

namespace brackwold {

bool PowerUpsChapterUnlock::Contain(WeaponId weaponId) const {
    return std::ranges::any_of(UnlockMappings, [&](const PowerUpsUnlockMapping& mapping) {
        return mapping.ItemType == PowerUpType::Weapon && mapping.WeaponId == weaponId;
    });
}

bool PowerUpsChapterUnlock::Contain(TomeId tomeId) const {
    return std::ranges::any_of(UnlockMappings, [&](const PowerUpsUnlockMapping& mapping) {
        // The type has to match too, because a weapon's entry still carries a default TomeId that
        // could equal the one sought.
        return mapping.ItemType == PowerUpType::Tome && mapping.TomeId == tomeId;
    });
}

PowerUpsConfig::PowerUpsConfig(PowerUpRules rules, const OrderedDictionary<WeaponId, WeaponData>& weapons,
                               const OrderedDictionary<TomeId, TomeData>& tomes)
    : PowerUpRules(std::move(rules)) {
    for (const auto& [id, weapon] : weapons)
        AddWeapon(id, weapon);
    for (const TomeId id : SortedBy(tomes.Keys()))
        AddTome(id, tomes.GetValue(id));
    // Chapters were added as items mentioned them, so 5 may precede 2 until this sort.
    PowerUpsUnlockPerChapter.SortKeys();
}

const WeaponData* PowerUpsConfig::FindWeaponConfig(WeaponId weaponId) const {
    // The pointer leads into Weapons and dangles if that vector ever reallocates.
    const std::size_t* index = _weaponIndices.Find(weaponId);
    return index ? &Weapons[*index] : nullptr;
}

std::vector<const WeaponData*>
PowerUpsConfig::GetWeapons(const std::function<bool(const WeaponData&)>& predicate) const {
    std::vector<const WeaponData*> found;
    for (const WeaponData& weapon : Weapons) {
        if (predicate(weapon))
            found.push_back(&weapon);
    }
    return found;
}

void PowerUpsConfig::AddWeapon(WeaponId id, WeaponData weapon) {
    weapon.Complete(id);
    if (weapon.CanEvolve()) {
        // An evolution belongs to one base weapon, while several weapons may need the same tome,
        // hence a list there.
        EvolutionToBaseWeaponId.Add(weapon.Evolution, id);
        TomeToEvolutionCombinations[weapon.EvolutionRequirement].push_back(id);
    }
    // Tests for presence, not value, so chapters 0 and -1 are registered as well.
    if (weapon.UnlockChapter) {
        WeaponToUnlockChapter.Add(id, *weapon.UnlockChapter);
        AddUnlock(*weapon.UnlockChapter, {.ItemType = PowerUpType::Weapon, .WeaponId = id});
    }
    // Must precede the push_back: the size before it is the position the weapon is about to take,
    // 0 for the first.
    _weaponIndices.Add(id, Weapons.size());
    Weapons.push_back(std::move(weapon));
}

void PowerUpsConfig::AddTome(TomeId id, TomeData tome) {
    tome.Complete(id);
    if (tome.UnlockChapter) {
        TomeToUnlockChapter.Add(id, *tome.UnlockChapter);
        AddUnlock(*tome.UnlockChapter, {.ItemType = PowerUpType::Tome, .TomeId = id});
    }
    _tomeIndices.Add(id, Tomes.size());
    Tomes.push_back(std::move(tome));
}

void PowerUpsConfig::AddUnlock(int chapter, PowerUpsUnlockMapping mapping) {
    PowerUpsChapterUnlock& unlock = PowerUpsUnlockPerChapter[chapter];
    unlock.Chapter = chapter;
    unlock.UnlockMappings.push_back(mapping);
}

} // namespace brackwold
