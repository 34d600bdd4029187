/*
 * Keeps one aura burning on the hero from shot to shot. The first shot lights it, later ones renew
 * it, and the cooldown starts only when the weapon must withdraw and the aura goes out.
 */
#include "game/powerups/weapons/shared/aura_presenter.h"

#include "game/powerups/weapons/shared/damage_aura_view.h"

namespace brackwold {

AuraPresenter::AuraPresenter(WeaponId weaponId, const TemplateRef& aura)
    : WeaponPresenter(weaponId), _view(AttachToHero(aura).Require<DamageAuraView>()) {}

void AuraPresenter::Initialize() {
    WeaponPresenter::Initialize();
    OnMustWithdraw().Subscribe([this] { Withdraw(); }).AddTo(_disposer);
}

void AuraPresenter::Shoot(const ShootDto& shot) {
    if (MustWithdraw())
        return;
    // Asked before the view is initialized, which makes it active, so that a mere renewal stays
    // silent.
    if (!_view.IsActive() && ShootSound(shot.WeaponId) != SfxClipType::None)
        PlayShootSound();
    _view.Initialize(shot);
    OnRenewed(shot);
}

void AuraPresenter::Withdraw() {
    if (!_view.IsActive())
        return;
    _view.Deactivate();
    OnWithdrawn();
    _model.StartCooldown();
}

} // namespace brackwold
