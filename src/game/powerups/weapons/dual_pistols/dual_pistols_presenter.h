#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"
#include "game/run/player/side.h"

namespace brackwold {

class DualPistolsAim;
class DualPistolsProjectileView;
class IPlayerChargedEffectModel;
class IRandom;
struct GunslingerSettings;

/// Fires left and right by turns, each pistol at the nearest enemy on its side. The pistols are silent while the hero's
/// ultimate is active, and fire as soon as it ends.
class DualPistolsPresenter final : public WeaponPresenter, public ITickable {
public:
    explicit DualPistolsPresenter(WeaponId weaponId) : WeaponPresenter(weaponId) {}

    void Initialize() override;
    void Tick() override;

private:
    void Shoot(const ShootDto& shot) override;
    Task<> Volley(ShootDto shot);
    Task<> EmptyPistol(Side side, int shots, float interval, ShootDto shot, bool isFast);
    bool TryToSpeedUp(ShootDto& shot);
    bool IsSilenced() const;

    const GunslingerSettings& _settings = Inject();
    const IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    IRandom& _random = Inject();
    IViewPool<DualPistolsProjectileView>& _bullets = Inject();
    /// Lazy, so that other heroes carry no sensors.
    Lazy<DualPistolsAim> _aim;
    bool _wasSilenced = false;
};

void InstallDualPistols(Container& container);

} // namespace brackwold
