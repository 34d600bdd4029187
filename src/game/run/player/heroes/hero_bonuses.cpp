/*
 * Wires a hero's progress into a chain of stats that update themselves. Rank sets the bonus for
 * one level, the level multiplies it, and promotions add a bonus of their own. Compose then feeds
 * these and the hero's unlockable effects into health and damage, each worked out for the current
 * level and for the next.
 */
#include "game/run/player/heroes/hero_bonuses.h"

#include "game/app/stats/stat_modifier.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

namespace {

// The member pointer picks which column of the rank's data the stat follows. The promotion config
// is captured by reference and must outlive the stat.
UpgradeableStat OverRank(IHeroPersistence& hero, const HeroPromotionConfig& promotion, auto HeroRankData::* field) {
    return {hero.Rank(), [&promotion, field](int rank) { return promotion.RankData(rank).*field; }};
}

/// Its modifiers are the bonus for one level.
UpgradeableStat TimesLevel(IHeroPersistence& hero) {
    // The base is 0 at each level, so the value comes from modifiers alone: a bonus of 2.5 at
    // level 4 gives 10.
    return {hero.Level(), [](int) { return 0.0; }, [](double bonus, double, int level) { return bonus * level; }};
}

} // namespace

HeroBonuses::HeroBonuses(IHeroPersistence& hero, const HeroConfig& config, const HeroPromotionConfig& promotion,
                         IDisposer& disposer)
    : _hero(hero),
      _disposer(disposer),
      _specificData(promotion.PromotionSpecificStatsByHero.GetValue(hero.Id())),
      _damagePerLevel(OverRank(hero, promotion, &HeroRankData::BonusDamagePerHeroLevel)),
      _hpPerLevel(OverRank(hero, promotion, &HeroRankData::BonusHpPerHeroLevel)),
      _maxLevel(OverRank(hero, promotion, &HeroRankData::MaxHeroLevel)),
      _maxSkillLevel(OverRank(hero, promotion, &HeroRankData::MaxSkillLevel)),
      _hpFromLevel(TimesLevel(hero)),
      _damageFromLevel(TimesLevel(hero)),
      _hpFromPromotion(hero.PromotionLevel(), [&promotion](int level) { return promotion.GetPromotionHpBonus(level); }),
      _damageFromPromotion(hero.PromotionLevel(),
                           [&promotion](int level) { return promotion.GetPromotionDamageBonus(level); }),
      _specificStat(hero.PromotionLevel(),
                    [this](int level) {
                        // Promotions within the first rank count for nothing here. If a rank had 5
                        // promotions, level 5 would give 0 steps and level 7 would give 2.
                        const int steps = std::max(0, level - HeroPromotionConfig::PromotionsPerRank);
                        return _specificData.ModifierPerPromotionLevel * static_cast<float>(steps);
                    }),
      _hp(StatType::CharacterHealth, config),
      _damage(StatType::WeaponDamage, config) {
    // Links rank to level: a new rank changes the bonus per level, and through it the total from
    // levels.
    _hpFromLevel.AddModifier(ToStatModifier(_hpPerLevel, StatModType::Flat), _disposer);
    _damageFromLevel.AddModifier(ToStatModifier(_damagePerLevel, StatModType::Flat), _disposer);

    const CharacterData& data = config.HeroesById.GetValue(hero.Id());
    Compose(_hp, _hpFromLevel, _hpFromPromotion, promotion.HpStatModType, data);
    Compose(_damage, _damageFromLevel, _damageFromPromotion, promotion.DamageStatModType, data);
}

void HeroBonuses::LocalStat::AddToBoth(const StatModifierPtr& modifier, IDisposer& disposer) {
    Now.AddModifier(modifier, disposer);
    Next.AddModifier(modifier, disposer);
}

void HeroBonuses::Compose(LocalStat& stat, const UpgradeableStat& fromLevel, const UpgradeableStat& fromPromotion,
                          StatModType operation, const CharacterData& data) {
    // Only this term differs between the two: Now takes the bonus at the current level, Next the
    // one a level higher. Promotions and effects enter both alike.
    stat.Now.AddModifier(ToStatModifier(fromLevel.Current(), operation), _disposer);
    stat.Next.AddModifier(ToStatModifier(fromLevel.NextLevel(), operation), _disposer);
    stat.AddToBoth(ToStatModifier(fromPromotion, operation), _disposer);

    for (const HeroUnlockableEffectData& effect : data.UnlockableEffects) {
        const StatEffectData& change = effect.EffectData.StatEffect;
        // Unique effects are no plain stat change, and an effect on another stat belongs
        // elsewhere, so an effect reaches at most one of health and damage.
        if (effect.EffectData.IsUniqueEffect() || change.StatType != stat.Type)
            continue;
        // The modifier is attached from the start and stays at 0 until the unlock level is
        // reached. Its lambda refers into the hero config, which must therefore outlive the
        // subscription.
        const Observable<double> value = _hero.Level().Map(
            [&effect, &change](int level) { return level >= effect.UnlockLevel ? double{change.Value} : 0.0; });
        const std::string source = fmt::format("Hero Upgradeable Effect - Lvl {}", effect.UnlockLevel);
        stat.AddToBoth(ToStatModifier(value, change.OperationType, source), _disposer);
    }
}

} // namespace brackwold
