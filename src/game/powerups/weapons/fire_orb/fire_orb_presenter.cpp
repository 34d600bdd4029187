/*
 * Drives two weapons of circling fire. The plain one counts down its shot's duration in Tick, then
 * lets the view shrink and starts the cooldown. The evolved one leaves its outer wheel to
 * AuraPresenter, and only keeps an optional inner wheel in step with it.
 */
#include "game/powerups/weapons/fire_orb/fire_orb_presenter.h"

#include "base/frame/frame_loop.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/fire_orb/fire_orb_view.h"
#include "game/powerups/weapons/shared/damage_aura_view.h"

namespace brackwold {

namespace {

constexpr const char* Wheel = "powerups/weapons/fire_orb/fire_wheel";

} // namespace

FireOrbPresenter::FireOrbPresenter()
    : WeaponPresenter(WeaponId::FireOrb),
      _view(AttachToHero("powerups/weapons/fire_orb/fire_orb_ring").Require<FireOrbView>()) {}

void FireOrbPresenter::Shoot(const ShootDto& shot) {
    _activeTimeLeft = shot.Duration;
    // Asked before Activate, which sets the orbiting flag. A shot that renews a ring still
    // circling makes no sound.
    if (!_view.IsOrbiting())
        PlayShootSound();
    _view.Activate(shot);
}

void FireOrbPresenter::Tick() {
    // Deactivate clears the flag at once, though the ring is still shrinking, so the cooldown is
    // started once for each ring.
    if (!_view.IsOrbiting())
        return;
    _activeTimeLeft -= FrameLoop::Current().DeltaTime();
    if (_activeTimeLeft <= 0 || MustWithdraw()) {
        _view.Deactivate();
        _model.StartCooldown();
    }
}

FireOrbEvolutionPresenter::FireOrbEvolutionPresenter() : AuraPresenter(WeaponId::EvolutionFireOrb, Wheel) {
    // Decided once, on construction. The other methods go by whether the pointer is null.
    if (HasUniqueEffect(UniqueEffectType::FireOrbsPyroSpiral))
        _innerRing = &AttachToHero(Wheel).Require<DamageAuraView>();
}

void FireOrbEvolutionPresenter::OnRenewed(const ShootDto& shot) {
    if (!_innerRing)
        return;
    // A copy, so that the outer wheel's shot stays as it is. With a ratio of 0.5, a radius of 4
    // becomes 2.
    ShootDto inner = shot;
    inner.ProjectileDamage *= _settings.InnerRingDamageMultiplier;
    inner.Radius *= _settings.InnerRingRatio;
    _innerRing->Initialize(inner);
}

void FireOrbEvolutionPresenter::OnWithdrawn() {
    if (_innerRing)
        _innerRing->Deactivate();
}

void InstallFireOrb(Container& container) {
    BindWeaponSettings<FireOrbEvolutionSettings>(container, WeaponId::EvolutionFireOrb);
    container.BindInterfacesAsSingleTo<FireOrbPresenter>();
    container.BindInterfacesAsSingleTo<FireOrbEvolutionPresenter>();
}

} // namespace brackwold
