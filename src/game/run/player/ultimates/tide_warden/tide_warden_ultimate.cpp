/*
 * Charges on kills and, while active, keeps a tsunami round the hero that damages and slows. The
 * slow is set up once at the start, while the damage shot is built anew from the weapon model for
 * each activation.
 */
#include "game/run/player/ultimates/tide_warden/tide_warden_ultimate.h"

#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/powerups/weapons/trident/tide_warden_settings.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/views/slow_aura_view.h"

namespace brackwold {

namespace {

class TideWardenUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnKills();
        _slowAura.Setup(_settings.TsunamiSize, _settings.TsunamiSlowdownFactor, DamageSourceType::TideWardenTsunami,
                        WeaponId::Trident);
    }

    void SetUltimateActive(bool isActive) override {
        isActive ? _tsunami.Initialize(CreateShot()) : _tsunami.Deactivate();
        ToggleUltimateEffect(isActive);
    }

    /// The skill's value is the damage of a whole second, as a multiple of the trident's.
    ShootDto CreateShot() const {
        ShootDto shot = _weaponModel.CreateShotDto();
        shot.WeaponCooldown = 1 / _settings.TsunamiTickRatePerSecond;
        // The interval has to be set first, as the damage is scaled by it. With an interval of
        // 0.25, a skill value of 2 and a trident damage of 10, each tick deals 5, which makes 20
        // in a second.
        shot.ProjectileDamage *= SkillValue() * shot.WeaponCooldown;
        shot.Radius = _settings.TsunamiSize;
        return shot;
    }

    const TideWardenSettings& _settings = Inject();
    DamageAuraView& _tsunami = InstantiateOnHero(Inject(), "run/ultimates/tsunami").Require<DamageAuraView>();
    // Found among the children of _tsunami, so it must stay declared after it.
    SlowAuraView& _slowAura = *_tsunami.GetNode().GetInChildren<SlowAuraView>();
};

} // namespace

void InstallTideWardenUltimate(Container& container) {
    BindUltimate<TideWardenUltimatePresenter>(container, HeroId::TideWarden);
}

} // namespace brackwold
