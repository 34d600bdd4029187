/*
 * Raises an aura round the hero for the active phase and feeds it with the staff's shots.
 * SetUltimateActive picks the plain or the evolved view, and each shot that the weapon model
 * reports meanwhile sets that view up again with scaled values. At the end the view is lowered and
 * a normal shot gets the weapon going again.
 */
#include "game/run/player/ultimates/monk/monk_ultimate.h"

#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/weapons/quarter_staff/monk_settings.h"
#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

class MonkUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnPrimaryHits(); }

    void SetUltimateActive(bool isActive) override {
        ToggleUltimateEffect(isActive);
        // The first call comes with false before anything was raised; the null check keeps it from
        // lowering a missing view and firing a shot.
        if (isActive)
            BendAir();
        else if (_raised)
            CalmDown();
    }

    void BendAir() {
        // Chosen once for each phase, so an evolution in mid-phase shows its own view only the
        // next time.
        _raised = _weaponModel.IsEvolved().Value() ? &_airBendingEvo : &_airBending;
        Blow(_weaponModel.CreateShotDto());
        // The blow above raises the aura at once instead of at the next shot. This subscription is
        // cleared before CalmDown sets the pointer to null, so Blow finds a view.
        _weaponModel.OnShoot().Subscribe([this](const ShootDto& shot) { Blow(shot); }).AddTo(WhileActive());
        _playerHeroView.HumanoidAnimation().Attack(Side::Ultimate, true);
    }

    void Blow(ShootDto shot) {
        // The shot is a copy, so the factors do not build up from one blow to the next.
        shot.Radius *= _settings.AirBendingRadiusMultiplier;
        shot.ProjectileDamage *= SkillValue();
        shot.WeaponCooldown = _settings.AirBendingRateOfFire;
        _raised->Initialize(shot);
    }

    /// The staff's clock has stopped meanwhile. A revive starts it by itself.
    void CalmDown() {
        std::exchange(_raised, nullptr)->Deactivate();
        _playerHeroView.HumanoidAnimation().StopAttack();
        if (_playerHealthModel.IsDead().Value())
            return;
        const bool isEvolved = _weaponModel.IsEvolved().Value();
        (isEvolved ? _powerUpsPool.Weapon(WeaponId::EvolutionQuarterStaff) : _weaponModel).Shoot();
    }

    const MonkSettings& _settings = Inject();
    IPowerUpsPool& _powerUpsPool = Inject();
    IPlayerHealthModel& _playerHealthModel = Inject();
    DamageAuraView& _airBending = InstantiateOnHero(Inject(), "run/ultimates/air_bending").Require<DamageAuraView>();
    DamageAuraView& _airBendingEvo =
        InstantiateOnHero(Inject(), "run/ultimates/air_bending_evolution").Require<DamageAuraView>();
    DamageAuraView* _raised = nullptr;
};

} // namespace

void InstallMonkUltimate(Container& container) {
    BindUltimate<MonkUltimatePresenter>(container, HeroId::Monk);
}

} // namespace brackwold
