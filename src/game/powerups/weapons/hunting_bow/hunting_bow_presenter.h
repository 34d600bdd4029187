#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class PooledProjectileView;

/// What each step outwards in the evolution's fan adds.
struct HuntingBowFanSettings {
    /// Sideways and backwards.
    Vec2 Offset;
    float OffsetAngle = 0;
    RECORD(HuntingBowFanSettings, Offset, OffsetAngle);
};

/// Shoots the way the hero faces: one chevron, or once evolved a fan of arrows that each hit on their own.
class HuntingBowPresenter final : public WeaponPresenter {
public:
    HuntingBowPresenter(WeaponId weaponId, const TemplateRef& arrow);

private:
    void Shoot(const ShootDto& shot) override;
    /// The lane is 0 in the middle, and grows to the left.
    void Loose(const ShootDto& shot, int lane);

    const HuntingBowFanSettings& _fan = Inject();
    IViewPool<PooledProjectileView>& _arrows;
};

void InstallHuntingBow(Container& container);

} // namespace brackwold
