/*
 * Turns a rank, promotion level or skill level into its tuning value, pulling input that is out of
 * range back to the nearest end.
 */
#include "game/run/player/heroes/hero_promotion_config.h"

namespace brackwold {

const HeroRankData& HeroPromotionConfig::RankData(int rank) const {
    // Five ranks give a last index of 4, so rank 7 reads entry 4 and rank -1 entry 0. The list
    // needs at least one entry.
    return Ranks.at(static_cast<std::size_t>(std::clamp(rank, 0, MaxFinalRank())));
}

double HeroPromotionConfig::GetPromotionHpBonus(int level) const {
    return HpBoostPerPromotion * std::clamp(level, 0, MaxFinalPromotionLevel());
}

double HeroPromotionConfig::GetPromotionDamageBonus(int level) const {
    return DamageBoostPerPromotion * std::clamp(level, 0, MaxFinalPromotionLevel());
}

int HeroPromotionConfig::GetPromotionShardsCost(int level) const {
    return level < MaxFinalPromotionLevel() ? RequiredShards.At(std::max(level, 0)) : 0;
}

int HeroPromotionConfig::GetSkillUpgradeCost(int skillLevel) const {
    // Skill levels count from 1 and the rule from 0, so the step up from level 1 is read at 0.
    return SkillUpgradeCost.At(std::clamp(skillLevel - 1, 0, MaxSkillLevel()));
}

} // namespace brackwold
