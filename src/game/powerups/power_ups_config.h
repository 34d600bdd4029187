#pragma once

#include "base/math/vec2.h"
#include "game/economy/currency_type.h"
#include "game/powerups/power_up_type.h"
#include "game/powerups/tome_data.h"
#include "game/powerups/weapon_data.h"

#include <functional>

namespace brackwold {

/// A tome or a weapon; only the id that matches the type has a meaning.
struct PowerUpsUnlockMapping {
    PowerUpType ItemType{};
    brackwold::TomeId TomeId{};
    brackwold::WeaponId WeaponId{};
};

/// What passing one chapter unlocks.
struct PowerUpsChapterUnlock {
    int Chapter = 0;
    std::vector<PowerUpsUnlockMapping> UnlockMappings;

    bool Contain(WeaponId weaponId) const;
    bool Contain(TomeId tomeId) const;
};

/// The rules of picking, aiming and forging that belong to no single weapon.
struct PowerUpRules {
    struct Price {
        CurrencyType Currency{};
        int Amount = 0;
        RECORD(Price, Currency, Amount);
    };

    int ReshuffleChapterUnlock = 3;
    int ReshuffleGemCost = 15;
    /// Degrees a second by which the circular aims turn, and degrees between the projectiles of the fan.
    float AngularSpeedCircularShotStrategyTarget = 0;
    float AngularIncrementCircularShotStrategyTarget = 0;
    /// The fraction of health from which an automatic pick takes coins instead of healing.
    float SmartAutoSelectHealthThreshold = 0.8f;
    Vec2 SmartAutoSelectTextOffset;
    float SmartAutoSelectTextStackFactor = 0.125f;
    Price DefaultWeaponSmithChangeCost;
    /// In the weapon's tokens.
    std::vector<int> WeaponSmithPricePerLevel;
    RECORD(PowerUpRules, ReshuffleChapterUnlock, ReshuffleGemCost, AngularSpeedCircularShotStrategyTarget,
           AngularIncrementCircularShotStrategyTarget, SmartAutoSelectHealthThreshold, SmartAutoSelectTextOffset,
           SmartAutoSelectTextStackFactor, DefaultWeaponSmithChangeCost, WeaponSmithPricePerLevel);
};

/// Everything that can be picked in a run, with the tables that follow from it. A weapon without tuning is in none of
/// them, and so is never offered.
struct PowerUpsConfig : PowerUpRules {
    /// Throws when two weapons have the same evolution.
    PowerUpsConfig(PowerUpRules rules, const OrderedDictionary<WeaponId, WeaponData>& weapons,
                   const OrderedDictionary<TomeId, TomeData>& tomes);

    std::vector<WeaponData> Weapons;
    std::vector<TomeData> Tomes;
    OrderedDictionary<int, PowerUpsChapterUnlock> PowerUpsUnlockPerChapter;
    OrderedDictionary<WeaponId, int> WeaponToUnlockChapter;
    OrderedDictionary<TomeId, int> TomeToUnlockChapter;
    OrderedDictionary<TomeId, std::vector<WeaponId>> TomeToEvolutionCombinations;
    OrderedDictionary<WeaponId, WeaponId> EvolutionToBaseWeaponId;

    /// Null for a weapon without tuning, for which GetWeaponConfig throws.
    const WeaponData* FindWeaponConfig(WeaponId weaponId) const;
    const WeaponData& GetWeaponConfig(WeaponId weaponId) const { return Weapons[_weaponIndices.GetValue(weaponId)]; }
    const TomeData& GetTomeConfig(TomeId tomeId) const { return Tomes[_tomeIndices.GetValue(tomeId)]; }
    std::vector<const WeaponData*> GetWeapons(const std::function<bool(const WeaponData&)>& predicate) const;

private:
    void AddWeapon(WeaponId id, WeaponData weapon);
    void AddTome(TomeId id, TomeData tome);
    void AddUnlock(int chapter, PowerUpsUnlockMapping mapping);

    OrderedDictionary<WeaponId, std::size_t> _weaponIndices;
    OrderedDictionary<TomeId, std::size_t> _tomeIndices;
};

using IPowerUpsConfig = PowerUpsConfig;

} // namespace brackwold
