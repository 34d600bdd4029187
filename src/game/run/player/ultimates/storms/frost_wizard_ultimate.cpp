/*
 * Fills in the storm presenter for icicles: which projectile falls, how many a second, and a shot
 * that hurts and freezes. The shot is built from the first weapon's own when a phase starts, and
 * the base class gives it to every icicle of that phase.
 */
#include "game/run/player/ultimates/storms/frost_wizard_ultimate.h"

#include "engine/assets/config.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/storms/blizzard_effect_settings.h"
#include "game/run/player/ultimates/storms/storm_ultimate_presenter.h"

namespace brackwold {

namespace {

/// Every icicle freezes, whatever the gauntlet's own chance is.
class FrostWizardUltimatePresenter final : public StormUltimatePresenter {
public:
    FrostWizardUltimatePresenter() : StormUltimatePresenter("run/ultimates/blizzard_icicle") {}

private:
    void Initialize() override { ChargeOnStatusEffect(StatusEffectType::Freeze); }
    int DropsPerSecond() const override { return _settings.IciclesPerSecond; }

    ShootDto CreateStormShot() override {
        ShootDto shot = _weaponModel.CreateShotDto();
        // Both factors apply, locked or not: 0.5 and a skill value of 3 scale the damage by 1.5.
        shot.ProjectileDamage *= _settings.DamageMultiplier * SkillValue();
        // Joins the effects that the weapon's shot already has instead of replacing them.
        shot.StatusEffects.Add(StatusEffectDto::Freeze(_settings.FreezeDuration, 1));
        return shot;
    }

    const BlizzardEffectSettings& _settings = Inject();
};

} // namespace

void InstallFrostWizardUltimate(Container& container) {
    BindConfig<BlizzardEffectSettings>(container, "heroes/ultimates/blizzard");
    BindUltimate<FrostWizardUltimatePresenter>(container, HeroId::FrostWizard);
}

} // namespace brackwold
