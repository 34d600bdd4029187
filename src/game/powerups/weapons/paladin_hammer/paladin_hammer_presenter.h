#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class BriefStrikeView;
class IBurningAreaSpawner;
class IPlayerShieldModel;
class IRandom;

struct PaladinHammerSettings {
    /// Seconds between two strikes.
    float ProjectileDelay = 0;
    /// For each volley, from 0 to 1.
    float HolyShieldChance = 0;
    /// Every this-many-th volley is wrathful, and pushes harder by the factor; 0 means never.
    int HolyWrathCountToProc = 0;
    float HolyWrathStrength = 1;
    RECORD(PaladinHammerSettings, ProjectileDelay, HolyShieldChance, HolyWrathCountToProc, HolyWrathStrength);
};

/// Pounds the spot where the hammer comes down, each strike pushing harder than the one before.
class PaladinHammerPresenter final : public WeaponPresenter {
public:
    PaladinHammerPresenter();

private:
    void Shoot(const ShootDto& shot) override { Swing(shot).Forget(); }
    Task<> Swing(ShootDto shot);
    void TryToProcHolyShield();
    void TryToProcHolyWrath(ShootDto& shot);
    void Strike(ShootDto shot, int index, Vec2 position);

    const PaladinHammerSettings& _settings = Inject();
    IPlayerShieldModel& _playerShieldModel = Inject();
    IRandom& _random = Inject();
    IViewPool<BriefStrikeView>& _strikes;
    int _shootCount = 0;
};

struct PaladinHammerEvolutionSettings {
    /// Seconds between two hammers, and from a hammer to its fire.
    float DelayBetweenProjectiles = 0;
    float Range = 10;
    StatusEffectData TyrScorcherStatusEffect;
    RECORD(PaladinHammerEvolutionSettings, DelayBetweenProjectiles, Range, TyrScorcherStatusEffect);
};

/// Drops hammers from the sky round the hero, more of them near than far.
class PaladinHammerEvolutionPresenter final : public WeaponPresenter {
public:
    PaladinHammerEvolutionPresenter();

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    Task<> SpawnTyrScorcher(Vec2 target, ShootDto shot);

    const PaladinHammerEvolutionSettings& _settings = Inject();
    IBurningAreaSpawner& _burningAreaSpawner = Inject();
    IRandom& _random = Inject();
    IViewPool<BriefStrikeView>& _hammers;
};

void InstallPaladinHammer(Container& container);

} // namespace brackwold
