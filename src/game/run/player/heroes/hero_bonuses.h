/*
 * Declares the object that holds a hero's bonus stats and groups them for display or further use.
 * The constructor connects everything once; after that the accessors only bundle members, and
 * changes arrive through the hero's level, rank and promotion level.
 */
#pragma once

#include "game/app/stats/stat.h"
#include "game/app/stats/upgradeable_stat.h"
#include "game/run/player/heroes/i_hero_model.h"

namespace brackwold {

class IHeroPersistence;

/// The stats that a hero's level, rank and promotions grant, and the health and damage that they add up to.
class HeroBonuses {
public:
    // The hero, configs and disposer are kept by reference and must outlive this object. One stat
    // also captures `this`, so the object has to stay at its address.
    HeroBonuses(IHeroPersistence& hero, const HeroConfig& config, const HeroPromotionConfig& promotion,
                IDisposer& disposer);

    // Damage comes before health here, but after it in the two accessors below.
    HeroRankBonusEffects FromRank() const { return {_damagePerLevel, _hpPerLevel, _maxLevel, _maxSkillLevel}; }
    HeroBonusEffects FromLevel() const { return {_hpFromLevel, _damageFromLevel}; }
    HeroBonusEffects FromPromotion() const { return {_hpFromPromotion, _damageFromPromotion}; }
    HeroSpecificBonusEffect HeroSpecific() const { return {_specificData, _specificStat}; }
    HeroLocalStat Hp() const { return {_hp.Now.Current(), _hp.Next.Current()}; }
    HeroLocalStat Damage() const { return {_damage.Now.Current(), _damage.Next.Current()}; }

private:
    // One stat computed twice from the same base, for the current level and for the next.
    struct LocalStat {
        LocalStat(StatType type, const HeroConfig& config)
            : Type(type), Now(config.DefaultBaseStat(type)), Next(config.DefaultBaseStat(type)) {}

        void AddToBoth(const StatModifierPtr& modifier, IDisposer& disposer);

        StatType Type;
        Stat Now;
        Stat Next;
    };

    void Compose(LocalStat& stat, const UpgradeableStat& fromLevel, const UpgradeableStat& fromPromotion,
                 StatModType operation, const CharacterData& data);

    IHeroPersistence& _hero;
    IDisposer& _disposer;
    // Must stay declared above _specificStat, whose formula reads it: members are initialised in
    // this order.
    const HeroSpecificPromotionStatData& _specificData;
    UpgradeableStat _damagePerLevel;
    UpgradeableStat _hpPerLevel;
    UpgradeableStat _maxLevel;
    UpgradeableStat _maxSkillLevel;
    UpgradeableStat _hpFromLevel;
    UpgradeableStat _damageFromLevel;
    UpgradeableStat _hpFromPromotion;
    UpgradeableStat _damageFromPromotion;
    UpgradeableStat _specificStat;
    LocalStat _hp;
    LocalStat _damage;
};

} // namespace brackwold
