#pragma once

#include "game/app/stats/stat_mod_type.h"
#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

struct HeroRankData {
    int MaxHeroLevel = 1;
    int MaxSkillLevel = 1;
    float BonusHpPerHeroLevel = 0;
    float BonusDamagePerHeroLevel = 0;

    RECORD(HeroRankData, MaxHeroLevel, MaxSkillLevel, BonusHpPerHeroLevel, BonusDamagePerHeroLevel);
};

/// The one further stat that a hero gains with each promotion after its first rank.
struct HeroSpecificPromotionStatData {
    brackwold::StatType StatType = brackwold::StatType::WeaponDamage;
    StatModType OperationType = StatModType::Flat;
    float ModifierPerPromotionLevel = 0;

    RECORD(HeroSpecificPromotionStatData, StatType, OperationType, ModifierPerPromotionLevel);
};

/// How heroes grow besides their level: promotions bought with shards, a rank for every six of those, and skill
/// levels bought with books. Ranks and promotion levels beyond either end read as that end.
struct HeroPromotionConfig {
    static constexpr int PromotionsPerRank = 6;
    /// The arc of a rank's star that one promotion fills.
    static constexpr float AnglePerPromotion = 360.0f / PromotionsPerRank;

    StatModType HpStatModType = StatModType::Flat;
    StatModType DamageStatModType = StatModType::PercentAdd;
    /// From rank 0 to the final one.
    std::vector<HeroRankData> Ranks;
    HeroCostRule RequiredShards;
    double HpBoostPerPromotion = 0;
    double DamageBoostPerPromotion = 0;
    HeroCostRule SkillUpgradeCost;
    OrderedDictionary<HeroId, HeroSpecificPromotionStatData> PromotionSpecificStatsByHero;

    int MaxFinalRank() const { return static_cast<int>(Ranks.size()) - 1; }
    int MaxFinalHeroLevel() const { return Ranks.back().MaxHeroLevel; }
    int MaxFinalPromotionLevel() const { return PromotionsPerRank * MaxFinalRank(); }
    int MaxSkillLevel() const { return Ranks.back().MaxSkillLevel; }

    const HeroRankData& RankData(int rank) const;
    /// The total boosts at a promotion level.
    double GetPromotionHpBonus(int level) const;
    double GetPromotionDamageBonus(int level) const;
    /// Shards from this promotion level to the next; 0 where there is no next.
    int GetPromotionShardsCost(int level) const;
    /// Books from this skill level to the next.
    int GetSkillUpgradeCost(int skillLevel) const;

    RECORD(HeroPromotionConfig, HpStatModType, DamageStatModType, Required(Ranks), RequiredShards, HpBoostPerPromotion,
           DamageBoostPerPromotion, SkillUpgradeCost, PromotionSpecificStatsByHero);
};

using IHeroPromotionConfig = HeroPromotionConfig;

} // namespace brackwold
