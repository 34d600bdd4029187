#pragma once

#include "base/math/rect.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/hazards/hazard_spawner.h"
#include "game/run/hazards/i_thundercloud_spawner.h"

namespace brackwold {

class GameCameraView;
class ILevelBackgroundProvider;
class MovingObstacleView;

/// A hazard that comes in from an edge of the view. Its template is named after its type.
class ObstacleSpawner : public HazardSpawner {
public:
    Task<> SpawnOne() final;

protected:
    /// It starts just short of `Entry`.
    struct Path {
        Vec2 Entry;
        Vec2 Direction;
    };

    explicit ObstacleSpawner(LevelDynamicHazardType type);

    /// Straight down from the top of the view or the room, unless overridden.
    virtual Path DrawPath(const Rect& view);
    /// From minus half the length to plus half.
    float DrawAcross(float length);
    void RemoveAll() { _underWay.Clear(); }

private:
    GameCameraView& _camera = Inject();
    IViewPool<MovingObstacleView>& _views;
    TransientDisposer _underWay{_disposer};
};

class SnowballSpawner final : public ObstacleSpawner {
public:
    SnowballSpawner() : ObstacleSpawner(LevelDynamicHazardType::Snowball) {}
};

class RollingStoneSpawner final : public ObstacleSpawner {
public:
    RollingStoneSpawner() : ObstacleSpawner(LevelDynamicHazardType::RollingStone) {}

private:
    Path DrawPath(const Rect& view) override;

    ILevelBackgroundProvider& _ground = Inject();
};

/// Weather crosses the view from any side, and clears when the wave is won.
class WeatherSpawner : public ObstacleSpawner {
public:
    void Initialize() override;

protected:
    using ObstacleSpawner::ObstacleSpawner;

private:
    Path DrawPath(const Rect& view) override;
};

class DustDevilSpawner final : public WeatherSpawner {
public:
    DustDevilSpawner() : WeatherSpawner(LevelDynamicHazardType::DustDevil) {}
};

class ThundercloudSpawner final : public WeatherSpawner, public IThundercloudSpawner {
public:
    ThundercloudSpawner() : WeatherSpawner(LevelDynamicHazardType::Thundercloud) {}

    Task<> SpawnThunderCloud() override { return SpawnOne(); }
};

} // namespace brackwold
