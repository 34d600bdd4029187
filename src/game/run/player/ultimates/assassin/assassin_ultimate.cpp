/*
 * Runs a damage aura round the hero while the hero spins. Switching on takes over the facing,
 * starts the aura with a shot cut into ticks and shows the effect; switching off undoes each of
 * these. TickActive then turns the hero by the time that has passed.
 */
#include "game/run/player/ultimates/assassin/assassin_ultimate.h"

#include "engine/assets/config.h"
#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

struct TornadoSettings {
    float TicksPerSecond = 4;
    /// Of the hero, in degrees a second.
    float RotationSpeed = 0;
    RECORD(TornadoSettings, TicksPerSecond, RotationSpeed);
};

/// The skill's value is the damage of one second in the tornado, in shurikens.
class AssassinUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnKills(); }

    void SetUltimateActive(bool isActive) override {
        TakeOverFacing(isActive);
        if (isActive) {
            ShootDto shot = _weaponModel.CreateShotDto();
            // Damage and cooldown are split by the same tick rate, so the rate changes the rhythm
            // and not the total. With a skill value of 8 and 4 ticks a second, each tick deals 2
            // shurikens' damage every 0.25 seconds.
            shot.ProjectileDamage *= SkillValue() / _settings.TicksPerSecond;
            shot.WeaponCooldown = 1 / _settings.TicksPerSecond;
            _tornado.Initialize(shot);
        } else {
            _tornado.Deactivate();
        }
        ToggleUltimateEffect(isActive);
    }

    void TickActive(float seconds) override { SpinHero(_settings.RotationSpeed * seconds); }

    const TornadoSettings& _settings = Inject();
    // The tornado is built together with the presenter and used again for each activation.
    DamageAuraView& _tornado = InstantiateOnHero(Inject(), "run/ultimates/shuriken_tornado").Require<DamageAuraView>();
};

} // namespace

void InstallAssassinUltimate(Container& container) {
    BindConfig<TornadoSettings>(container, "heroes/ultimates/shuriken_tornado");
    BindUltimate<AssassinUltimatePresenter>(container, HeroId::Assassin);
}

} // namespace brackwold
