/*
 * Takes the dragon through one round: a walk to a checkpoint, a fan of fireballs, a rest and a
 * heat wave, each awaited before the next. A fireball becomes an enemy of its own, with its own
 * model, view and presenter, and moves on without this coroutine. The fireballs register with the
 * spawner, whose list the dragon's death uses to hit whatever else is on the field.
 */
#include "game/enemies/bosses/dragon/enemy_boss_dragon_presenter.h"

#include "base/inject/container.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/bouncing_enemy_presenter.h"
#include "game/enemies/bosses/dragon/enemy_boss_dragon_view.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossDragonView::Animations;

constexpr float TurnDegreesPerSecond = 420;
constexpr float AimSeconds = 0.5f;
constexpr float InhaleSeconds = 0.7f;
constexpr float FanDegrees = 120;

constexpr float HeatWaveVolume = 0.7f;
/// The end of the heat wave's clip, in which it no longer hurts.
constexpr float CoolingSeconds = 0.5f;

} // namespace

EnemyBossDragonPresenter::EnemyBossDragonPresenter(const EnemyBossSpawn& boss, const EnemyBossDragonSettings& settings)
    : EnemyBossPresenter(boss, settings), _settings(settings), _dragon(dynamic_cast<EnemyBossDragonView&>(boss.View)) {}

Task<> EnemyBossDragonPresenter::Cycle() {
    co_await WalkToNextCheckpoint();
    co_await ShootFireballs();
    Play(Animations::Flying);
    co_await Pause(_settings.IdleAfterFireballDuration);
    co_await ShootHeatWave();
    Play(Animations::Flying);
}

Task<> EnemyBossDragonPresenter::ShootFireballs() {
    // The hero's position is read once, before the turn. The fan is later centred on the way the
    // dragon faces, so it does not follow a hero who moves during the pauses.
    co_await RotateTowards(_hero.Position(), TurnDegreesPerSecond);
    co_await Pause(AimSeconds);
    const float seconds = Play(Animations::Fireball, false)->Length();
    co_await Pause(InhaleSeconds);

    _audio.PlaySfx(_dragon.SfxShootFireball);
    const int count = _settings.ShootFireballCount;
    // Five shots give 120 / 4 = 30 degrees, and so 60, 30, 0, -30 and -60 degrees from where the
    // dragon faces. The check keeps a single shot from dividing by zero.
    const float step = count < 2 ? 0 : FanDegrees / static_cast<float>(count - 1);
    for (int shot = 0; shot < count; ++shot) {
        SpawnFireball(_dragon.Direction().Rotated(FanDegrees / 2 - step * static_cast<float>(shot)));
        // One fireball leaves per frame, and these frames come on top of the clip's length.
        co_await NextFrame();
    }
    co_await Pause(seconds - InhaleSeconds);
}

void EnemyBossDragonPresenter::SpawnFireball(Vec2 direction) {
    IEnemyModel& model = _spawner.CreateModel();
    const BouncingEnemy fireball{.Template = _dragon.FireballPrefab,
                                 .Stats = _settings.FireballStats,
                                 .Position = _dragon.FireballSpawnPosition() + direction,
                                 .Direction = direction,
                                 .BloodColor = _dragon.FireColor};
    // The piece is a local that ends with this call. That is enough, because the presenter copies
    // its direction and delay, and uses the rest only inside its constructor.
    _container.CreateIn<BouncingEnemyPresenter>(model, model, fireball);
}

Task<> EnemyBossDragonPresenter::ShootHeatWave() {
    _dragon.WarnOfHeatWave(_settings.HeatWaveRadius, _settings.HeatWaveWarnTime);
    co_await Pause(_settings.HeatWaveWarnTime);

    _audio.PlaySfx(_dragon.SfxHeatWave, HeatWaveVolume);
    _dragon.StartHeatWave(Model().GetAttackDamage() * _settings.HeatWaveDamageMultiplier);
    // A 2 s clip hurts for 1.5 s and then plays out its last 0.5 s with the wave stopped.
    co_await AwaitSeconds(Play(Animations::HeatWave, false)->Length() - CoolingSeconds);
    _dragon.StopHeatWave();
    co_await AwaitSeconds(CoolingSeconds);
}

void EnemyBossDragonPresenter::OnDeath() {
    EnemyBossPresenter::OnDeath();
    // Walks a copy, so that the loop holds even if a hit changes the spawner's own list. The
    // dragon may still be in that list, so it is left out by its model.
    for (const SpawnedEnemy& enemy : std::vector(_spawner.SpawnedEnemies())) {
        if (enemy.Model != &Model())
            enemy.Model->Hit({.Source = DamageSourceType::Shockwave, .Damage = 1});
    }
}

} // namespace brackwold
