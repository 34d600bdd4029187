/*
 * Sets the enemies on the field alight when the ultimate starts, and newcomers as they spawn. Both
 * paths meet in BurnEnemy, which skips enemies that cannot be hit and sizes the burn by the
 * weapon, the skill and the time left. The charged effect's timer must therefore be running
 * already when the ultimate is switched on.
 */
#include "game/run/player/ultimates/fire_wizard/fire_wizard_ultimate.h"

#include "base/tasks/waits.h"
#include "engine/assets/config.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/fire_wizard/burning_air_effect_settings.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

/// Each burn lasts for what is left of the ultimate, so all of them end with it.
class FireWizardUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnStatusEffect(StatusEffectType::Burn); }

    void SetUltimateActive(bool isActive) override {
        _playerHeroView.SetBurningAirActive(isActive);
        _heatWaves.SetPlaying(isActive);
        // Nothing else needs undoing: the subscription belongs to WhileActive, and the burns run
        // out by their own length.
        if (!isActive)
            return;
        // Loops over a copy, because a hit may change the spawner's list in the middle of the
        // loop.
        for (const SpawnedEnemy& enemy : std::vector(_enemySpawner.SpawnedEnemies()))
            BurnEnemy(*enemy.Model);
        _gameEventsModel.OnEnemySpawned()
            .Subscribe([this](IEnemyModel* enemy) { BurnNewcomer(enemy).Forget(); })
            .AddTo(WhileActive());
    }

    Task<> BurnNewcomer(IEnemyModel* enemy) {
        // The newcomer is hit a frame after it is announced. The token drops the wait if the
        // ultimate ends in that frame.
        co_await NextFrame(WhileActive().Token());
        BurnEnemy(*enemy);
    }

    void BurnEnemy(IEnemyModel& enemy) {
        // Covers newcomers too, which may have died or been put away during the wait.
        if (!enemy.IsActive() || enemy.IsDead())
            return;
        // Weapon damage of 20 and a skill value of 1.5 give 30, which ToDto then multiplies by the
        // settings' share for each tick.
        const float damage = _weaponModel.GetCurrentEffectValue(StatType::WeaponDamage) * SkillValue();
        // An enemy that arrives with 3 seconds to go gets a burn of 3 seconds.
        const auto seconds = static_cast<float>(_chargedEffectModel.ActiveTimer().SecondsLeft().Value());
        enemy.Hit(EnemyHitDto::WeaponSecondary(_weaponModel.WeaponId(), 0, _settings.ToDto(damage, seconds)));
    }

    const BurningAirEffectSettings& _settings = Inject();
    IEnemySpawner& _enemySpawner = Inject();
    ParticleEmitter& _heatWaves = InstantiateOnHero(Inject(), "run/ultimates/burning_air").Require<ParticleEmitter>();
};

} // namespace

void InstallFireWizardUltimate(Container& container) {
    BindConfig<BurningAirEffectSettings>(container, "heroes/ultimates/burning_air");
    BindUltimate<FireWizardUltimatePresenter>(container, HeroId::FireWizard);
}

} // namespace brackwold
