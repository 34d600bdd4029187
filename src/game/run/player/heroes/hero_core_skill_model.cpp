/*
 * Derives from stored progress whether a skill is unlocked and whether it can be upgraded now.
 */
#include "game/run/player/heroes/hero_core_skill_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"

namespace brackwold {

HeroCoreSkillModel::HeroCoreSkillModel(IHeroPersistence& hero, const HeroUnlockableEffectData& effect)
    : _effect(effect), _level(hero.GetSkillLevel(effect.UnlockLevel)) {
    _isUnlocked.Follow(hero.Level().Map([this](int level) { return level >= UnlockLevel(); })).AddTo(_disposer);

    const auto canUpgrade = [this](bool isUnlocked, int level, int rank, std::int64_t books) {
        // The rank caps the level as well as the overall maximum. The order matters: a price is
        // looked up only for a skill that is unlocked and below both caps.
        return isUnlocked && level < _promotion.RankData(rank).MaxSkillLevel && !IsMaxedOut() && books >= UpgradeCost();
    };
    _canUpgrade
        .Follow(CombineLatest(canUpgrade, _isUnlocked, _level, hero.Rank(), _currencies.GetCurrency(UpgradeCostType())))
        .AddTo(_disposer);
}

} // namespace brackwold
