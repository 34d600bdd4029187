/*
 * Drives the spider boss: each cycle walks to a checkpoint, lays a series of eggs, rests, spits a
 * series of webs and rests again. The shooting loops keep time with the animation clips, while
 * each egg and web runs as its own forgotten task and so lives on while the boss carries on. Those
 * tasks take a view from a pool, time its stages and give it back.
 */
#include "game/enemies/bosses/spider/enemy_boss_spider_presenter.h"

#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/spider/enemy_boss_spider_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"

namespace brackwold {

namespace {

using Animations = EnemyBossSpiderView::Animations;

constexpr float RestSeconds = 0.5f;
/// Shrinks the room, so that nothing lands in a wall.
constexpr float RoomSizeDelta = -2;

constexpr float EggShakeStrength = 0.1f;
constexpr float EggVolume = 0.7f;
constexpr float HatchSeconds = 1.5f;
constexpr float EmptyShellSeconds = 1;

constexpr float SpitWindUpSeconds = 0.5f;
constexpr float SpitSecondsPerUnit = 0.03f;
constexpr float WebFadeSeconds = 0.5f;

constexpr Color Ichor = Color::FromRgb(0xb6e83a);

} // namespace

// `_spider` has to be set before the pools, because their templates are read from it. The cast to
// a reference throws if the boss's view is of another type. Both pools are tied to the boss's
// model.
EnemyBossSpiderPresenter::EnemyBossSpiderPresenter(const EnemyBossSpawn& boss, const EnemyBossSpiderSettings& settings)
    : EnemyBossPresenter(boss, settings),
      _settings(settings),
      _spider(dynamic_cast<EnemyBossSpiderView&>(boss.View)),
      _eggs(InstantiateViewPool<EnemyBossSpiderEggView>(_container, _spider.EggTemplate, settings.ShootEggsCount, true,
                                                        &boss.Model)),
      _webs(InstantiateViewPool<EnemyBossSpiderWebView>(_container, _spider.WebTemplate, settings.ShootWebCount, true,
                                                        &boss.Model)) {
    SetBloodColor(Ichor);
    Play(Animations::Idle);
}

Task<> EnemyBossSpiderPresenter::Cycle() {
    Play(Animations::Walk);
    co_await WalkToNextCheckpoint();
    co_await ShootEggs();
    co_await AwaitSeconds(RestSeconds);
    co_await ShootWeb();
    co_await AwaitSeconds(RestSeconds);
}

Task<> EnemyBossSpiderPresenter::ShootEggs() {
    for (int egg = 0; egg < _settings.ShootEggsCount; ++egg) {
        const float seconds = Play(Animations::ShootEggs, false)->Length();
        // Not awaited, so hatching does not delay the next egg; the loop waits just for the clip.
        SpawnEgg().Forget();
        _camera.Shake(seconds, EggShakeStrength);
        _audio.PlaySfxOneShot(_spider.SfxShootEgg, EggVolume);
        co_await AwaitSeconds(seconds);
    }
}

// An egg stays 1.5 seconds before it hatches, then one more second as a shell. The position is
// kept in a local, so the spiderlings appear where the egg was laid.
Task<> EnemyBossSpiderPresenter::SpawnEgg() {
    const Vec2 position = _room.GetRandomPositionWithinBounds(RoomSizeDelta);
    EnemyBossSpiderEggView& egg = _eggs.Spawn(Model(), position);
    co_await AwaitSeconds(HatchSeconds);
    for (int hatched = 0; hatched < _settings.SpiderlingInEggCount; ++hatched) {
        _spawner.SpawnEnemy(position, _settings.SpiderlingSettings, _settings.MinionDropSettings);
        // Spreads the brood over several frames, one spiderling in each.
        co_await NextFrame();
    }
    co_await AwaitSeconds(EmptyShellSeconds);
    _eggs.Despawn(egg);
}

Task<> EnemyBossSpiderPresenter::ShootWeb() {
    for (int web = 0; web < _settings.ShootWebCount; ++web) {
        // The web leaves half a second into the clip, and the second wait covers the rest: a clip
        // of 1.2 seconds splits into 0.5 and 0.7. Clips need to last at least the wind-up for this
        // to add up.
        const float seconds = Play(Animations::Spit, false)->Length();
        co_await AwaitSeconds(SpitWindUpSeconds);
        SpawnWeb().Forget();
        _audio.PlaySfx(_spider.SfxShootWeb);
        co_await AwaitSeconds(seconds - SpitWindUpSeconds);
    }
}

Task<> EnemyBossSpiderPresenter::SpawnWeb() {
    const Vec2 start = _spider.WebSpawnPosition();
    const Vec2 end = _room.GetRandomPositionWithinBounds(RoomSizeDelta);
    EnemyBossSpiderWebView& web = _webs.Spawn(Model(), start);
    web.ShowSpit(end - start);
    // The time grows with the distance, which keeps the speed constant: 10 units take 0.3 seconds.
    co_await TweenMove(web.GetNode(), end, Distance(start, end) * SpitSecondsPerUnit).SetEase(Ease::Linear);

    web.ShowWeb();
    // The fade is part of the lifetime, so 5 seconds means 4.5 at full strength and 0.5 fading.
    // `WebLifetime` should not be below the fade time.
    co_await AwaitSeconds(_settings.WebLifetime - WebFadeSeconds);
    web.HideWeb();
    co_await AwaitSeconds(WebFadeSeconds);
    _webs.Despawn(web);
}

} // namespace brackwold
