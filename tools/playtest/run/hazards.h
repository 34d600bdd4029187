#pragma once

namespace brackwold {

class Harness;
class HazardSpawner;
enum class LevelDynamicHazardType;

/// During a run. Every hazard has a spawner, whether or not the level uses it.
HazardSpawner& FindHazardSpawner(Harness& game, LevelDynamicHazardType type);

} // namespace brackwold
