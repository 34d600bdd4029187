/*
 * Sends obstacles across the view, with the path drawn by a virtual method and the rest shared.
 * SpawnOne asks DrawPath for an entry point and a direction, takes a view from the pool and awaits
 * its movement. Each obstacle holds a lease under one common disposer, which is how the weather
 * spawners clear all theirs at once.
 */
#include "game/run/hazards/obstacle_spawners.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "base/text/strings.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hazards/moving_obstacle_view.h"
#include "game/run/hud/camera/game_camera_view.h"

namespace brackwold {

ObstacleSpawner::ObstacleSpawner(LevelDynamicHazardType type)
    : HazardSpawner(type),
      _views(InstantiateViewPool<MovingObstacleView>(_container, "run/hazards/" + ToSnakeCase(EnumName(type)),
                                                     PoolSize(), false)) {}

Task<> ObstacleSpawner::SpawnOne() {
    const Path path = DrawPath(_camera.Bounds());
    Disposer lease(_underWay);
    MovingObstacleView& obstacle = _views.Spawn(lease, path.Entry);
    // The extent is known only once there is a view, so it is moved back here: entering downwards
    // at height 10 with an extent of 2, it starts at 12.
    obstacle.SetPosition(path.Entry - path.Direction * obstacle.Extent());
    // Clearing the obstacles cancels this token; swallowing that lets whoever awaits SpawnOne
    // carry on normally.
    co_await SuppressCancellation(
        obstacle.Move(path.Direction * _settings.Speed, _settings.HealthPercentDamage, lease.Token()));
}

float ObstacleSpawner::DrawAcross(float length) {
    return _random.Range(-length / 2, length / 2);
}

ObstacleSpawner::Path ObstacleSpawner::DrawPath(const Rect& view) {
    const SingleRoomBackgroundView* room = _background.GetSingleRoom();
    const Vec2 size = room ? room->Bounds().Size() : view.Size();
    return {view.Center() + Vec2{DrawAcross(size.X), size.Y / 2}, Vec2::Down()};
}

ObstacleSpawner::Path RollingStoneSpawner::DrawPath(const Rect& view) {
    constexpr std::size_t AllSides = 4;
    // An unbounded road has no width to draw from, hence the check for a finite one. The road is
    // centred on x = 0, so a width of 12 gives -6 to 6.
    const SingleRoomBackgroundView* room = _background.GetSingleRoom();
    // On a walled road they keep to the road, wherever the camera is.
    if (!room && _ground.AllowedSpawnDirections().size() < AllSides && std::isfinite(_ground.SpawningBounds().Width()))
        return {{DrawAcross(_ground.SpawningBounds().Width()), view.Max.Y}, Vec2::Down()};
    return ObstacleSpawner::DrawPath(view);
}

void WeatherSpawner::Initialize() {
    ObstacleSpawner::Initialize();
    // Subscribed even when the clock is off, since a cloud can still be requested through
    // SpawnThunderCloud.
    _events.OnWaveComplete().Subscribe([this] { RemoveAll(); }).AddTo(_disposer);
}

ObstacleSpawner::Path WeatherSpawner::DrawPath(const Rect& view) {
    const SingleRoomBackgroundView* room = _background.GetSingleRoom();
    const Vec2 size = room ? room->PlayingFieldBounds().Size() : view.Size();
    // One sign picks the side and the next the axis: a side of 1 on the vertical axis enters at
    // the top and heads down.
    const float side = _random.RandomSign();
    if (_random.RandomSign() > 0)
        return {view.Center() + Vec2{DrawAcross(size.X), side * view.Height() / 2}, {0, -side}};
    return {view.Center() + Vec2{side * view.Width() / 2, DrawAcross(size.Y)}, {-side, 0}};
}

} // namespace brackwold
