/*
 * Turns the wand's current shot into the strike of the trinity view and binds the settings, view
 * and presenter for the hero. Kills charge the ultimate; switching it on reshapes a fresh shot and
 * starts the view with it, and switching it off deactivates the view.
 */
#include "game/run/player/ultimates/arcane_mage/arcane_mage_ultimate.h"

#include "engine/assets/config.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/arcane_mage/arcane_mage_trinity_weapon_view.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

struct ArcaneMageTrinitySettings {
    float Radius = 7;
    RECORD(ArcaneMageTrinitySettings, Radius);
};

/// More projectiles on the wand make the trinity strike faster, but a lucky doubling does not.
class ArcaneMageUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnKills(); }

    void SetUltimateActive(bool isActive) override {
        if (!isActive)
            return _trinity.Deactivate();
        // The shot is made once per activation, so this class does not pass on stats that change
        // while the trinity is up.
        ShootDto shot = _weaponModel.CreateShotDto();
        // Takes the doubling back out: 6 projectiles that came from a doubling count as 3, so a
        // cooldown of 1.5 seconds becomes 0.5.
        const int projectiles = shot.ProjectileAmountWasDoubled ? shot.ProjectileAmount / 2 : shot.ProjectileAmount;
        shot.ProjectileDamage *= SkillValue();
        shot.Radius = _settings.Radius;
        // The floor of 1 keeps a shot without projectiles from dividing by zero.
        shot.WeaponCooldown /= static_cast<float>(std::max(projectiles, 1));
        _trinity.Initialize(shot);
    }

    const ArcaneMageTrinitySettings& _settings = Inject();
    ArcaneMageTrinityWeaponView& _trinity = Inject();
};

} // namespace

void InstallArcaneMageUltimate(Container& container) {
    BindConfig<ArcaneMageTrinitySettings>(container, "heroes/ultimates/trinity");
    BindHeroWeaponView<ArcaneMageTrinityWeaponView>(container, "run/ultimates/trinity");
    BindUltimate<ArcaneMageUltimatePresenter>(container, HeroId::ArcaneMage);
}

} // namespace brackwold
