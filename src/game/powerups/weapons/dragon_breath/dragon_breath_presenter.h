#pragma once

#include "game/powerups/status_effect_data.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class DragonBreathView;
class IBurningAreaSpawner;
class IDragonWhelp;

/// The line of fires that the evolved flame leaves ahead of the hero.
struct DragonDestructionSettings {
    StatusEffectData StatusEffect;
    float FireDuration = 0;
    int FireAmount = 0;
    float FireSpacing = 0;
    RECORD(DragonDestructionSettings, StatusEffect, FireDuration, FireAmount, FireSpacing);
};

struct DragonBreathSettings {
    /// Seconds between two hits of the hero's flame on one target.
    float RateOfFire = 0;
    float CompanionDamageMultiplier = 1;
    /// One for each dragon, as the hero stands facing up.
    std::vector<Vec2> CompanionLocations;
    DragonDestructionSettings DragonDestruction;
    RECORD(DragonBreathSettings, RateOfFire, CompanionDamageMultiplier, CompanionLocations, DragonDestruction);
};

/// Breathes fire ahead of the hero for the shot's duration. The cooldown runs between two breaths.
class DragonBreathPresenter : public WeaponPresenter, public ITickable {
public:
    DragonBreathPresenter(WeaponId weaponId, const TemplateRef& flame);

    void Tick() override;

protected:
    void Shoot(const ShootDto& shot) override;
    /// Not when the flame is put out early.
    virtual void OnBreathSpent(const ShootDto& /*shot*/) {}
    /// Unlike `MustWithdraw`, this lets a breath go on through an evolution.
    bool IsOutOfPlay() const;

    const DragonBreathSettings& _settings = Inject();

private:
    DragonBreathView& _view;
    float _activeTimeLeft = 0;
};

/// Adds small dragons, whose flames burn on through the cooldown.
class DragonBreathEvolutionPresenter final : public DragonBreathPresenter {
public:
    DragonBreathEvolutionPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    void OnBreathSpent(const ShootDto& shot) override;
    void DismissDragons();

    IBurningAreaSpawner& _burningAreaSpawner = Inject();
    std::vector<IDragonWhelp*> _dragons;
    const bool _isDragonDestructionActive = HasUniqueEffect(UniqueEffectType::DragonBreathDragonDestruction);
};

void InstallDragonBreath(Container& container);

} // namespace brackwold
