#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/economy/currency_type.h"
#include "game/powerups/stat_effect_data.h"
#include "game/run/game_mode.h"
#include "game/run/pickups/potion_type.h"

#include <vector>

namespace brackwold {

struct PotionData {
    PotionType Type{};
    /// The player's stock is the amount of this currency.
    brackwold::CurrencyType CurrencyType{};
    /// Whether it has a place in the run's menu.
    bool IsEnabled = true;
    std::string NameKey;
    /// The text may hold "{0}" for the duration.
    std::string DescriptionKey;
    /// Whether it has a timed state, during which its effects count as modifiers of the hero.
    bool IsToggleableModifierPotion = false;
    /// Before the player's bonuses. WeaponDuration is the seconds that it lasts.
    OrderedDictionary<StatType, float> Stats;
    std::vector<StatEffectData> Effects;
    RECORD(PotionData, Type, CurrencyType, IsEnabled, NameKey, DescriptionKey, IsToggleableModifierPotion, Stats,
           Effects);

    std::string LocalizedName() const;
    /// With the duration before bonuses.
    std::string LocalizedDescription() const;
};

/// The potions that can be drunk in a run, and their menu. Times are seconds.
struct PotionsConfig {
    std::vector<GameMode> EnabledGameModes;
    /// The time between two waves of the shockwave potion.
    float ShockWaveFrequency = 1;
    /// How much more of the field is seen during the rage potion.
    float RageCameraMultiplier = 1;
    std::vector<PotionData> Potions;
    /// The potions fly out when the menu opens, and back in when it closes.
    float AnimationInDuration = 0;
    float AnimationOutDuration = 0;
    float DelayInBetweenIn = 0;
    float DelayInBetweenOut = 0;
    /// Of the menu's quarter circle, in canvas units.
    float Radius = 0;
    RECORD(PotionsConfig, EnabledGameModes, ShockWaveFrequency, RageCameraMultiplier, Potions, AnimationInDuration,
           AnimationOutDuration, DelayInBetweenIn, DelayInBetweenOut, Radius);

    bool IsEnabled(GameMode mode) const;
    /// These throw when there is no such potion.
    const PotionData& PotionById(PotionType type) const;
    const PotionData& PotionByBuyCurrencyId(CurrencyType currency) const;
};

using IPotionsConfig = PotionsConfig;

} // namespace brackwold
