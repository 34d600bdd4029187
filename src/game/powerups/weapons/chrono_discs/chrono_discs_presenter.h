#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class ChronoDiscEvolutionRandomProjectileView;
class ChronoDiscProjectileView;
class IRandom;
struct ChronoDiscsSettings;

/// Throws discs from both hands at once, in a fan to either side of the hero.
class ChronoDiscsPresenter : public WeaponPresenter {
public:
    ChronoDiscsPresenter(WeaponId weaponId, TemplateRef disc);

protected:
    void Shoot(const ShootDto& shot) override;

    const ChronoDiscsSettings& _settings = Inject();

private:
    IViewPool<ChronoDiscProjectileView>& _discs;
};

/// Also keeps free discs bouncing round the screen. Later shots only renew their numbers.
class ChronoDiscsEvolutionPresenter final : public ChronoDiscsPresenter {
public:
    ChronoDiscsEvolutionPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    void ShootRandomProjectiles(ShootDto shot);

    IRandom& _random = Inject();
    IViewPool<ChronoDiscEvolutionRandomProjectileView>& _freeDiscPool;
    std::vector<ChronoDiscEvolutionRandomProjectileView*> _freeDiscs;
};

void InstallChronoDiscs(Container& container);

} // namespace brackwold
