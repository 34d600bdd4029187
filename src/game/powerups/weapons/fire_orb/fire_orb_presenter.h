#pragma once

#include "game/powerups/weapons/shared/aura_presenter.h"

namespace brackwold {

class FireOrbView;

struct FireOrbEvolutionSettings {
    /// The radius and the damage of the inner wheel, as shares of the outer one's.
    float InnerRingRatio = 0;
    float InnerRingDamageMultiplier = 0;
    RECORD(FireOrbEvolutionSettings, InnerRingRatio, InnerRingDamageMultiplier);
};

/// Sets orbs circling for the shot's duration, and rests once they have withdrawn.
class FireOrbPresenter final : public WeaponPresenter, public ITickable {
public:
    FireOrbPresenter();

    void Tick() override;

private:
    void Shoot(const ShootDto& shot) override;

    FireOrbView& _view;
    float _activeTimeLeft = 0;
};

/// A lasting wheel of fire, to which the pyro spiral adds a second one inside.
class FireOrbEvolutionPresenter final : public AuraPresenter {
public:
    FireOrbEvolutionPresenter();

private:
    void OnRenewed(const ShootDto& shot) override;
    void OnWithdrawn() override;

    const FireOrbEvolutionSettings& _settings = Inject();
    /// Null without the pyro spiral.
    DamageAuraView* _innerRing = nullptr;
};

void InstallFireOrb(Container& container);

} // namespace brackwold
