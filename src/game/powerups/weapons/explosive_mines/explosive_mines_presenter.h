#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class ExplosiveMinesProjectileView;
class ILevelModel;
class IPlayerStatsModel;

struct ExplosiveMinesSettings {
    /// Times the cooldown, the way that a walking hero covers between two mines.
    float Distance = 1;
    RECORD(ExplosiveMinesSettings, Distance);
};

/// Keeps its clock and lays mines for as long as the wave lasts, the faster the quicker the hero is.
class ExplosiveMinesPresenter final : public WeaponPresenter, public ITickable {
public:
    ExplosiveMinesPresenter(WeaponId weaponId, const TemplateRef& mine);

    void Tick() override;

private:
    void Shoot(const ShootDto& shot) override { _shootDto = shot; }
    void Lay();
    void StopLaying();

    const ExplosiveMinesSettings& _settings = Inject();
    ILevelModel& _levelModel = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    IViewPool<ExplosiveMinesProjectileView>& _mines;
    std::optional<ShootDto> _shootDto;
    /// Negative by as much as the last frame overshot.
    float _secondsToNextMine = 0;
};

void InstallExplosiveMines(Container& container);

} // namespace brackwold
