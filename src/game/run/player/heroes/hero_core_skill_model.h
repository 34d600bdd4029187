/*
 * Presents one core skill by combining its fixed effect data with the level stored for its hero.
 * The level is read through a reference, while the unlocked and upgradeable flags are derived
 * properties that the constructor sets up to follow their sources.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/player/heroes/hero_promotion_config.h"
#include "game/run/player/heroes/i_hero_core_skill_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class IHeroPersistence;

/// A core skill over its hero's stored progress.
class HeroCoreSkillModel final : public IHeroCoreSkillModel {
public:
    HeroCoreSkillModel(IHeroPersistence& hero, const HeroUnlockableEffectData& effect);

    const HeroUnlockableEffectData& EffectData() const override { return _effect; }
    int UnlockLevel() const override { return _effect.UnlockLevel; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<int>& Level() const override { return _level; }
    const ReactiveProperty<bool>& CanUpgrade() const override { return _canUpgrade; }
    float EffectValue() const override { return _effect.GetCoreEffectValue(_level.Value()); }
    // The limit over all ranks; the hero's current rank may allow less, which CanUpgrade takes
    // into account.
    int MaxLevel() const override { return _promotion.MaxSkillLevel(); }
    bool IsMaxedOut() const override { return _level.Value() >= MaxLevel(); }
    // Depends on the effect alone, so the constructor needs to follow just one currency.
    CurrencyType UpgradeCostType() const override {
        return _effect.IsUltimate() ? CurrencyType::SkillBookUltimate : CurrencyType::SkillBookCore;
    }
    int UpgradeCost() const override { return _promotion.GetSkillUpgradeCost(_level.Value()); }

private:
    const HeroPromotionConfig& _promotion = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IDisposer& _disposer = Inject();
    const HeroUnlockableEffectData& _effect;
    // Refers to the hero's own property, so the hero's progress must outlive this model.
    const ReactiveProperty<int>& _level;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<bool> _canUpgrade;
};

} // namespace brackwold
