/*
 * Runs a cold area round the hero and makes frozen enemies that die inside it explode. Initialize
 * sizes the area and gives it its timings; switching on activates it and listens for deaths, and
 * switching off empties it. TryBurst decides for each death whether an explosion follows and how
 * strong it is. Freeze effects charge the ultimate.
 */
#include "game/run/player/ultimates/frost_queen/frost_queen_ultimate.h"

#include "engine/assets/config.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/storms/blizzard_effect_settings.h"
#include "game/run/player/views/frost_queen_long_winter_slow_aura.h"

namespace brackwold {

namespace {

struct LongWinterSettings {
    float UltimateRadius = 1;
    /// A factor on the size of a burst.
    float UltimateExplosionRadius = 1;
    /// All three in seconds.
    float UltimateFrequencyUpdate = 0.5f;
    float LongWinterFullFreezeDelay = 3;
    float LongWinterFreezeDuration = 2;
    RECORD(LongWinterSettings, UltimateRadius, UltimateExplosionRadius, UltimateFrequencyUpdate,
           LongWinterFullFreezeDelay, LongWinterFreezeDuration);
};

class FrostQueenUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnStatusEffect(StatusEffectType::Freeze);
        // TryBurst measures with the same number as a distance, so the ring and the bursts agree
        // only if the template has a radius of 1 at scale 1.
        _area.SetLocalScale(_settings.UltimateRadius);
        // The values go in by position: the update interval, the delay before the full freeze,
        // then the length of the freeze. Swapping two would still compile.
        _area.Setup({_settings.UltimateFrequencyUpdate, _settings.LongWinterFullFreezeDelay,
                     _settings.LongWinterFreezeDuration});
    }

    void SetUltimateActive(bool isActive) override {
        _area.SetActive(isActive);
        // Deaths are heard only during the ultimate, as WhileActive ends the subscription. At the
        // end the area forgets its enemies, so none are carried over into the next activation.
        if (isActive)
            _gameEventsModel.OnEnemyDied()
                .Subscribe([this](const EnemyDiedEvent& death) { TryBurst(death); })
                .AddTo(WhileActive());
        else
            _area.ClearEnemies();
    }

    void TryBurst(const EnemyDiedEvent& death) {
        // The event comes from the whole level, so both tests are needed. An enemy exactly on the
        // edge still bursts, and it must still report itself frozen when its death is announced.
        if (!death.EnemyModel->IsFrozen() || Distance(death.Position, _area.Position()) > _settings.UltimateRadius)
            return;
        // Worked out anew for each death, so an upgrade counts at once. A projectile damage of 10,
        // a multiplier of 2 and a skill value of 1.5 make a burst of 30.
        const float damage = _weaponModel.CreateShotDto().ProjectileDamage * _blizzard.DamageMultiplier * SkillValue();
        _explosions.SpawnExplosion("powerups/weapons/frost_queen/long_winter_blast", death.Position, damage,
                                   _settings.UltimateExplosionRadius, WeaponId::FrostQueenWeapon);
    }

    const LongWinterSettings& _settings = Inject();
    // The installer below binds only LongWinterSettings, so the container must get these settings
    // from another installer.
    const BlizzardEffectSettings& _blizzard = Inject();
    IEnemyDeathExplosionPresenter& _explosions = Inject();
    FrostQueenLongWinterSlowAura& _area =
        InstantiateOnHero(Inject(), "run/ultimates/long_winter").Require<FrostQueenLongWinterSlowAura>();
};

} // namespace

void InstallFrostQueenUltimate(Container& container) {
    BindConfig<LongWinterSettings>(container, "heroes/ultimates/long_winter");
    BindUltimate<FrostQueenUltimatePresenter>(container, HeroId::FrostQueen);
}

} // namespace brackwold
