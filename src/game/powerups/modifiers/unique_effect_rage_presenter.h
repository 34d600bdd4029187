#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IEnhancerModelPool;
class IFloatingTextSpawner;
class IGameplayStatModifierPool;
class ILevelModel;
class IPlayerHealthModel;
class IPlayerHero;
class IToggleableEffect;
class Container;
class ParticleEmitter;

/// Switches rage on for low health, the end of a wave, a pick-up or a potion, and shows it on the hero.
class UniqueEffectRagePresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    Observable<bool> IsLowOnHealth() const;
    Observable<bool> IsFinishingWave() const;
    void RageWhile(const Observable<bool>& condition, IToggleableEffect& effect);
    /// The aura is made when rage first comes.
    void ShowAura(bool isRaging);

    IDisposer& _disposer = Inject();
    IGameplayStatModifierPool& _modifiers = Inject();
    IPlayerHealthModel& _health = Inject();
    ILevelModel& _levelModel = Inject();
    Container& _scope = Inject();
    IPlayerHero& _hero = Inject();
    IFloatingTextSpawner& _floatingTexts = Inject();
    IEnhancerModelPool& _enhancers = Inject();
    ParticleEmitter* _aura = nullptr;
};

} // namespace brackwold
