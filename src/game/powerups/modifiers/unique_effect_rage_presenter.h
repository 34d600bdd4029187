#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IEnhancerModelPool;
class IFloatingTextSpawner;
class IGameplayStatModifierPool;
class ILevelModel;
class IPlayerHealthModel;
class IToggleableEffect;
class PlayerHeroView;

/// Switches rage on for low health, the end of a wave, a pick-up or a potion, and shows it on the hero.
class UniqueEffectRagePresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    Observable<bool> IsLowOnHealth() const;
    Observable<bool> IsFinishingWave() const;
    void RageWhile(const Observable<bool>& condition, IToggleableEffect& effect);

    IDisposer& _disposer = Inject();
    IGameplayStatModifierPool& _modifiers = Inject();
    IPlayerHealthModel& _health = Inject();
    ILevelModel& _levelModel = Inject();
    PlayerHeroView& _heroView = Inject();
    IFloatingTextSpawner& _floatingTexts = Inject();
    IEnhancerModelPool& _enhancers = Inject();
};

} // namespace brackwold
