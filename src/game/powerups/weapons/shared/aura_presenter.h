#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class DamageAuraView;

/// A weapon that is one lasting aura round the hero. It keeps its clock until the aura goes out, so its tuning needs
/// `ReinitializeOnUpgrade`.
class AuraPresenter : public WeaponPresenter {
public:
    AuraPresenter(WeaponId weaponId, const TemplateRef& aura);

    void Initialize() override;

protected:
    void Shoot(const ShootDto& shot) final;
    /// For a weapon with more to show than the one aura.
    virtual void OnRenewed(const ShootDto& /*shot*/) {}
    virtual void OnWithdrawn() {}

private:
    void Withdraw();

    DamageAuraView& _view;
};

} // namespace brackwold
