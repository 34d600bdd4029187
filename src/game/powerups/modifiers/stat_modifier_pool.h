/*
 * Declares the pool of a run, which adds the run's own sources and the rage and potion switches to
 * the stores of StatModifierPoolBase. The constructor does all the filling, so the accessors below
 * have their targets once it returns. The toggleable effects are owned by the base class, and this
 * class keeps plain pointers to them.
 */
#pragma once

#include "game/powerups/modifiers/meta_stat_sources.h"
#include "game/powerups/modifiers/stat_modifier_pool_base.h"

namespace brackwold {

class ILevelModel;
class ILevelStateModel;
class ITomeModel;
struct PotionsConfig;

/// The modifiers of one run. All of them exist from the start, those of potions, rage and ultimates switched off.
class StatModifierPool final : public StatModifierPoolBase, public IGameplayStatModifierPool {
public:
    StatModifierPool();

    const ReactiveProperty<bool>& AnyRageEffectsActive() const override { return _anyRageEffectsActive; }
    IToggleableEffect& PickUpRageEffect() override { return *_pickUpRageEffect; }
    IToggleableEffect& FinalRageEffect() override { return *_finalRageEffect; }
    const OrderedDictionary<PotionType, IToggleableEffect*>& PotionEffects() const override { return _potionEffects; }
    IStatModifier& ExtraDamageMissingHealthPercentModifier() override { return *_missingHealthModifier; }

private:
    void CreateTomeModifiers();
    void CreateLevelModifiers();
    void CreateToggleableEffects();
    void WatchRage();

    IDisposer& _disposer = Inject();
    const PotionsConfig& _potionsConfig = Inject();
    std::vector<ITomeModel*> _tomes = InjectAll();
    ILevelStateModel& _levelState = Inject();
    ILevelModel& _levelModel = Inject();
    IHeroModel& _hero = Inject();
    // Holds just a reference to this pool at first; the pool is filled when the constructor body
    // calls AddAll.
    MetaStatSources _metaSources{*this};

    OrderedDictionary<PotionType, IToggleableEffect*> _potionEffects;
    // Null until CreateToggleableEffects has run, and the accessors dereference it without a test.
    IToggleableEffect* _pickUpRageEffect = nullptr;
    IToggleableEffect* _finalRageEffect = nullptr;
    // The same object is listed under WeaponDamage, which is how a change made through the
    // accessor can reach the weapons.
    std::shared_ptr<IStatModifier> _missingHealthModifier;
    ReactiveProperty<bool> _anyRageEffectsActive;
};

} // namespace brackwold
