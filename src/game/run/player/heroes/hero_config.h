#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/run/player/heroes/character_data.h"

namespace brackwold {

/// What it costs to leave one hero level for the next, and to reset a hero who stands at it.
struct HeroUpgradeCostData {
    int Coins = 0;
    int UpgradeOrbs = 0;
    int ResetPriceInGems = 0;
};

/// A price that grows with the steps n already taken: `Base + Linear * n + Square * n * n`, to the nearest `Step`.
struct HeroCostRule {
    double Base = 0;
    double Linear = 0;
    double Square = 0;
    int Step = 1;

    int At(int steps) const;

    RECORD(HeroCostRule, Base, Linear, Square, Step);
};

/// The heroes, and what they all start from.
struct HeroConfig {
    /// The base of every player stat; one that is left out is 0.
    OrderedDictionary<StatType, float> DefaultBaseStats;
    OrderedDictionary<HeroId, CharacterData> HeroesById;
    /// The order of release.
    std::vector<HeroId> HeroSorting;
    HeroCostRule UpgradeCoins;
    HeroCostRule UpgradeOrbs;
    HeroCostRule ResetPriceInGems;

    float DefaultBaseStat(StatType type) const { return DefaultBaseStats.GetValueOrDefault(type); }
    /// By faction, and within one by release.
    std::vector<const CharacterData*> Heroes() const;
    /// Levels below 1 cost what level 1 does.
    HeroUpgradeCostData UpgradeCostAt(int level) const;

    RECORD(HeroConfig, DefaultBaseStats, HeroesById, HeroSorting, UpgradeCoins, UpgradeOrbs, ResetPriceInGems);
};

using IHeroConfig = HeroConfig;

} // namespace brackwold
