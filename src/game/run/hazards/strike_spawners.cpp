/*
 * Aims strikes at random points around the hero and runs each from spawn to finish. The lease is
 * local to SpawnOne, so the view is held until the last awaited step is over.
 */
#include "game/run/hazards/strike_spawners.h"

#include "base/random/i_random.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hazards/meteor_view.h"
#include "game/run/hazards/slow_net_view.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

namespace {

constexpr float Scatter = 10;
/// A hero who is outside the room must not hang the game.
constexpr int MaxDraws = 32;

} // namespace

Vec2 StrikeSpawner::DrawTarget() {
    const auto draw = [this] { return _hero.Position() + _random.InsideUnitCircle() * Scatter; };
    const SingleRoomBackgroundView* room = _background.GetSingleRoom();
    if (!room)
        return draw();

    const Rect& field = room->PlayingFieldBounds();
    // The playing field is in the room's own coordinates, so the room's position is taken off for
    // the test and added back at the end.
    Vec2 inRoom = draw() - room->Position();
    for (int draws = 1; draws < MaxDraws && !field.Contains(inRoom); ++draws)
        inRoom = draw() - room->Position();
    // After at most 32 draws a point still outside is moved to the nearest one on the field; a
    // point inside stays as it is.
    return room->Position() + field.ClosestPoint(inRoom);
}

Task<> MeteorSpawner::SpawnOne() {
    Disposer lease;
    // Shoot wants points, the setting is a share: 0.2 of 100 health is 20.
    co_await _views.Spawn(lease, DrawTarget()).Shoot(_health.MaxHealth() * _settings.HealthPercentDamage);
}

SlowNetSpawner::SlowNetSpawner()
    : StrikeSpawner(LevelDynamicHazardType::SlowNet),
      _views(InstantiateViewPool<SlowNetView>(_container, "run/hazards/slow_net", PoolSize())) {}

Task<> SlowNetSpawner::SpawnOne() {
    Disposer lease;
    SlowNetView& net = _views.Spawn(lease, DrawTarget());
    co_await net.Shoot();
    co_await net.ShowNet(_settings.Duration);
}

} // namespace brackwold
