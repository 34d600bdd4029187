#pragma once

#include "base/math/color.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IGameplayStatModifierPool;
class IToggleableEffect;
class PooledProjectileView;
class SlashView;

struct BarbarianSettings {
    /// Volleys until the fury starts, unless the hero's skill says otherwise, and volleys for which it lasts.
    int UnleashedFuryHitsRequired = 10;
    int UnleashedFuryHitsActive = 3;
    int WildRampageHitsIncrease = 0;
    Color DefaultAxeProjectileColor;
    Color RageAxeProjectileColor;
    RECORD(BarbarianSettings, UnleashedFuryHitsRequired, UnleashedFuryHitsActive, WildRampageHitsIncrease,
           DefaultAxeProjectileColor, RageAxeProjectileColor);
};

/// Swings pairs of axes ahead of the hero, and counts the volleys that bring on and end the Barbarian's fury.
class BarbarianAxesPresenter final : public WeaponPresenter {
public:
    BarbarianAxesPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    void SwingPair(const ShootDto& shot, int index, Color color);
    bool IsFurious() const;
    void SetUnleashedFuryActive(bool isActive);
    int CalmVolleys() const;
    int FuriousVolleys() const;

    const BarbarianSettings& _settings = Inject();
    const IGameplayStatModifierPool& _runModifiers = Inject();
    IViewPool<SlashView>& _axes;
    /// Null without the skill.
    IToggleableEffect* _unleashedFuryEffect = nullptr;
    int _unleashedFuryHitsLeft = 0;
};

struct GhostWolfSettings {
    /// One wolf for each, in degrees from the hero's facing.
    std::vector<float> Angles;
    float Speed = 0;
    float LifeSeconds = 5;
    RECORD(GhostWolfSettings, Angles, Speed, LifeSeconds);
};

/// Lets a fan of ghost wolves loose on every second volley of the axes.
class BarbarianAxesEvolutionPresenter final : public WeaponPresenter {
public:
    BarbarianAxesEvolutionPresenter();

    /// Listens to the axes in place of the evolution's own clock.
    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;

    const GhostWolfSettings& _settings = Inject();
    IViewPool<PooledProjectileView>& _wolves;
    int _volleys = 0;
};

void InstallBarbarianAxes(Container& container);

} // namespace brackwold
