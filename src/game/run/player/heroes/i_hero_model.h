#pragma once

#include "game/app/stats/i_stat.h"
#include "game/economy/item_dto.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"

namespace brackwold {

/// A stat of a hero as it is, and as it will be one level up.
struct HeroLocalStat {
    const ReactiveProperty<double>& Current;
    const ReactiveProperty<double>& NextLevel;
};

struct HeroBonusEffects {
    const IUpgradeableStatValue& Hp;
    const IUpgradeableStatValue& Damage;
};

struct HeroSpecificBonusEffect {
    const HeroSpecificPromotionStatData& Data;
    const IUpgradeableStatValue& Stat;
};

struct HeroRankBonusEffects {
    const IUpgradeableStatValue& DamagePerLevel;
    const IUpgradeableStatValue& HpPerLevel;
    const IUpgradeableStatValue& MaxLevel;
    const IUpgradeableStatValue& MaxSkillLevel;
};

struct SkillBookRefund {
    int Core = 0;
    int Ultimate = 0;
};

/// One hero: its progress, the bonuses that this grants, and the ways to improve it. Inside a run, the injected one
/// is the run's hero, frozen as it was at the start. An operation that is not possible throws, and changes nothing.
class IHeroModel {
public:
    virtual ~IHeroModel() = default;

    virtual const CharacterData& Data() const = 0;
    HeroId Id() const { return Data().Id; }
    HeroFactionType Faction() const { return Data().Faction; }
    WeaponId InitialWeapon() const { return Data().InitialWeapon; }
    bool IsEnabled() const { return Data().Enabled; }

    /// 0 while locked.
    virtual const ReactiveProperty<int>& Level() const = 0;
    virtual const ReactiveProperty<int>& Rank() const = 0;
    virtual const ReactiveProperty<int>& PromotionLevel() const = 0;
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const ReactiveProperty<std::int64_t>& Shards() const = 0;
    virtual const std::vector<IHeroCoreSkillModel*>& CoreSkills() const = 0;
    virtual const ReactiveProperty<int>& GetSkillLevel(int unlockLevel) const = 0;

    /// The caps of the present rank.
    virtual const ReactiveProperty<int>& MaxLevel() const = 0;
    virtual const ReactiveProperty<int>& MaxSkillLevel() const = 0;
    bool IsMaxCurrentLevel() const { return Level().Value() >= MaxLevel().Value(); }
    virtual bool IsMaxFinalLevel() const = 0;
    virtual bool IsMaxFinalPromotionLevel() const = 0;
    virtual bool IsMaxFinalRank() const = 0;
    virtual bool NextPromotionUpgradeIsRankUp() const = 0;

    virtual const ReactiveProperty<bool>& CanUpgradeLevel() const = 0;
    virtual const ReactiveProperty<bool>& CanPromote() const = 0;
    virtual const ReactiveProperty<bool>& CanRankUp() const = 0;
    /// Whether the main price can be paid.
    virtual const ReactiveProperty<bool>& CanUnlock() const = 0;
    virtual const ReactiveProperty<bool>& CanUpgradeAnyCoreSkill() const = 0;

    virtual HeroLocalStat LocalHpStat() const = 0;
    virtual HeroLocalStat LocalDamageStat() const = 0;
    virtual HeroBonusEffects UpgradeBonusEffects() const = 0;
    virtual HeroBonusEffects PromotionBonusEffects() const = 0;
    virtual HeroSpecificBonusEffect PromotionHeroSpecificStatBonusEffect() const = 0;
    virtual HeroRankBonusEffects RankBonusEffects() const = 0;

    virtual HeroUpgradeCostData GetUpgradeCost(int currentLevel) const = 0;
    virtual int GetPromotionShardsCost(int currentPromotionLevel) const = 0;
    virtual ItemList GetUpgradePayment() const = 0;
    virtual ItemList GetPromotionPayment() const = 0;
    /// The books that went into the unlocked skills.
    virtual SkillBookRefund GetSkillBookRefundAmount() const = 0;

    virtual void LevelUpgrade() = 0;
    virtual void PromotionUpgrade() = 0;
    virtual void RankUpgrade() = 0;
    virtual void SkillUpgrade(const IHeroCoreSkillModel& skill) = 0;
    /// For the main or the alternative price, or for nothing.
    virtual void Unlock(const HeroPrice& payment) = 0;
    virtual void Unlock() = 0;
    /// The caller charges for it and makes the refunds.
    /// Back to level 1, skills too. Make it a consequence of the reset's transaction.
    virtual void ResetLevel() = 0;
    /// The grant of the hero's item, for its processor inside a transaction: the level rises to at least this, which
    /// unlocks a locked hero. The model is the one writer of its level.
    virtual void GrantLevel(int level) = 0;
};

} // namespace brackwold
