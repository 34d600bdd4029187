/*
 * Replaces the katana's slashes with a damage aura round the spinning hero. Switching on derives
 * the aura's shot from the weapon's and raises the plain or the evolved storm; switching off
 * lowers that same storm and fires the weapon once. The pointer to the raised storm links the two
 * halves.
 */
#include "game/run/player/ultimates/blademaster/blademaster_ultimate.h"

#include "engine/assets/config.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

struct BladestormSettings {
    /// Of the hero, in degrees a second.
    float RotationalSpeed = 900;
    /// On the size of the katana's slash.
    float RadiusMultiplier = 1;
    RECORD(BladestormSettings, RotationalSpeed, RadiusMultiplier);
};

/// The katana cuts no slashes of its own meanwhile, and closes the storm with one volley.
class BlademasterUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        // A hit must be both the weapon's primary one and critical; either alone adds no charge.
        ChargeOnHits([this](const EnemyDamagedEvent& hit) { return IsPrimaryHit(hit) && hit.IsCriticalHit(); });
    }

    void SetUltimateActive(bool isActive) override {
        // The effect is switched before the rest, so it is already off again when the closing
        // volley is fired.
        ToggleUltimateEffect(isActive);
        if (isActive) {
            RaiseStorm();
        } else if (DamageAuraView* storm = std::exchange(_raised, nullptr)) {
            // Reached only if a storm was up. A call with false before the first activation, or a
            // second one in a row, finds null and fires no volley.
            storm->Deactivate();
            _weaponModel.Shoot();
        }
    }

    // At 900 degrees a second, a frame of 0.02 seconds turns the hero by 18 degrees.
    void TickActive(float seconds) override { SpinHero(_settings.RotationalSpeed * seconds); }

    void RaiseStorm() {
        ShootDto shot = _weaponModel.CreateShotDto();
        shot.ProjectileDamage *= SkillValue();
        // More projectiles become faster cuts: 3 of them bring a cooldown of 1.2 seconds down to
        // 0.4. The floor of 1 guards the division against zero.
        shot.WeaponCooldown /= static_cast<float>(std::max(shot.ProjectileAmount, 1));
        shot.Radius *= _settings.RadiusMultiplier;
        shot.CriticalHitChance = 1;
        _raised = _weaponModel.IsEvolved().Value() ? &_bladestormEvo : &_bladestorm;
        _raised->Initialize(shot);
        _playerHeroView.HumanoidAnimation().Attack(Side::Ultimate);
        _audioService.PlaySfx(SfxClipType::KatanaShoot, 1);
    }

    const BladestormSettings& _settings = Inject();
    DamageAuraView& _bladestorm = InstantiateOnHero(Inject(), "run/ultimates/bladestorm").Require<DamageAuraView>();
    DamageAuraView& _bladestormEvo =
        InstantiateOnHero(Inject(), "run/ultimates/bladestorm_evolution").Require<DamageAuraView>();
    // The storm that is up, or null. It is remembered because the weapon may evolve meanwhile, and
    // asking IsEvolved again at the end could then lower the wrong one.
    DamageAuraView* _raised = nullptr;
};

} // namespace

void InstallBlademasterUltimate(Container& container) {
    BindConfig<BladestormSettings>(container, "heroes/ultimates/bladestorm");
    BindUltimate<BlademasterUltimatePresenter>(container, HeroId::BladeMaster);
}

} // namespace brackwold
