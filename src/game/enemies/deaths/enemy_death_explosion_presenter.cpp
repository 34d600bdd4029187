#include "game/enemies/deaths/enemy_death_explosion_presenter.h"

#include "base/random/i_random.h"
#include "base/text/strings.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/deaths/enemy_death_explosion_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

namespace {

constexpr float DamagePerHitPoint = 0.5f;
constexpr int PoolSize = 10;
constexpr int BlastSoundIndex = 1;

} // namespace

void EnemyDeathExplosionPresenter::Initialize() {
    _events.OnEnemyDied().Subscribe([this](const EnemyDiedEvent& event) { OnEnemyDied(event); }).AddTo(_disposer);
}

void EnemyDeathExplosionPresenter::OnEnemyDied(const EnemyDiedEvent& event) {
    const EnemyDamagedEvent& blow = event.DamagedEvent;
    if (blow.Source != DamageSourceType::WeaponPrimary || blow.IsInstantKill)
        return;
    const auto explode = [&](Look look) {
        Spawn(look, event.Position, event.EnemyModel->MaxHp() * DamagePerHitPoint, 1, blow.WeaponId);
    };

    if (Roll(ExplosionChance(blow.WeaponId)))
        return explode(IsEvolvedKatana(blow.WeaponId) ? Look::KatanaEvolution : Look::HuntingBow);
    if (event.EnemyModel->IsFrozen() && Roll(ShatterChance()))
        explode(Look::Shatter);
    if (blow.WeaponId == WeaponId::EvolutionArcaneStaff)
        explode(Look::ArcaneStaff);
}

bool EnemyDeathExplosionPresenter::IsEvolvedKatana(WeaponId weapon) const {
    return weapon == WeaponId::EvolutionKatana ||
           (weapon == WeaponId::Katana && _powerUps.Weapon(weapon).IsEvolved().Value());
}

float EnemyDeathExplosionPresenter::ExplosionChance(WeaponId weapon) const {
    constexpr StatType Stat = StatType::EnemiesExplodeOnDeathChance;
    auto chance = static_cast<float>(_stats.Get(Stat).Value());
    if (weapon == WeaponId::HuntingBow || weapon == WeaponId::EvolutionHuntingBow)
        chance += _modifiers.UnlockedCoreSkillValue(UniqueEffectType::DarkRangerExplosiveArrows).value_or(0);
    if (_levelState.SelectedHero() == HeroId::BladeMaster && IsEvolvedKatana(weapon))
        chance += _powerUps.Weapon(WeaponId::EvolutionKatana).GetCurrentEffectValue(Stat);
    return chance;
}

float EnemyDeathExplosionPresenter::ShatterChance() const {
    return _modifiers.UnlockedCoreSkillValue(UniqueEffectType::FrostMageShatter).value_or(0);
}

bool EnemyDeathExplosionPresenter::Roll(float chance) {
    return chance > 0 && _random.Proc(chance);
}

void EnemyDeathExplosionPresenter::Spawn(Look look, Vec2 position, float damage, float sizeScale, WeaponId source) {
    IViewPool<EnemyDeathExplosionView>*& pool = _pools[look];
    if (!pool) {
        pool = &InstantiateViewPool<EnemyDeathExplosionView>(
            _container, "enemies/deaths/" + ToSnakeCase(EnumName(look)), PoolSize, false);
    }
    pool->Spawn(position).Play(pool, damage, source, sizeScale).Forget();
    _audio.PlaySfx(SfxClipType::EnemyHit, BlastSoundIndex);
}

} // namespace brackwold
