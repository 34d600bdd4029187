#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/run/hazards/hazard_spawner.h"

namespace brackwold {

class IPlayerHealthModel;
class MeteorView;
class PlayerHeroView;
class SlowNetView;

/// A hazard that falls near the hero.
class StrikeSpawner : public HazardSpawner {
protected:
    using HazardSpawner::HazardSpawner;

    /// In a room, always on its playing field.
    Vec2 DrawTarget();

private:
    PlayerHeroView& _hero = Inject();
};

class MeteorSpawner final : public StrikeSpawner {
public:
    MeteorSpawner() : StrikeSpawner(LevelDynamicHazardType::Meteor) {}

    Task<> SpawnOne() override;

private:
    IPlayerHealthModel& _health = Inject();
    IViewPool<MeteorView>& _views = Inject();
};

class SlowNetSpawner final : public StrikeSpawner {
public:
    SlowNetSpawner();

    Task<> SpawnOne() override;

private:
    IViewPool<SlowNetView>& _views;
};

} // namespace brackwold
