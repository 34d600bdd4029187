/*
 * Fills in the storm presenter for arrows: which projectile falls, how many a second and with what
 * damage. The base class does the spawning and asks for the shot once at the start of each phase,
 * so it carries the weapon's upgrades up to then.
 */
#include "game/run/player/ultimates/storms/dark_ranger_ultimate.h"

#include "engine/assets/config.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/storms/storm_ultimate_presenter.h"

namespace brackwold {

namespace {

struct ArrowStormEffectSettings {
    int ArrowsPerSecond = 30;
    float DamageMultiplier = 1;
    RECORD(ArrowStormEffectSettings, ArrowsPerSecond, DamageMultiplier);
};

/// Set off by a pick-up while it is still locked, the storm does without its core skill.
class DarkRangerUltimatePresenter final : public StormUltimatePresenter {
public:
    DarkRangerUltimatePresenter() : StormUltimatePresenter("run/ultimates/storm_arrow") {}

private:
    void Initialize() override { ChargeOnPrimaryHits(); }
    int DropsPerSecond() const override { return _settings.ArrowsPerSecond; }

    ShootDto CreateStormShot() override {
        ShootDto shot = _weaponModel.CreateShotDto();
        // With a multiplier of 0.5 and a skill value of 3, the weapon's damage is scaled by 1.5
        // when unlocked and by 0.5 when locked.
        shot.ProjectileDamage *= _settings.DamageMultiplier * (IsUnlocked() ? SkillValue() : 1);
        return shot;
    }

    const ArrowStormEffectSettings& _settings = Inject();
};

} // namespace

void InstallDarkRangerUltimate(Container& container) {
    BindConfig<ArrowStormEffectSettings>(container, "heroes/ultimates/arrow_storm");
    BindUltimate<DarkRangerUltimatePresenter>(container, HeroId::DarkRanger);
}

} // namespace brackwold
