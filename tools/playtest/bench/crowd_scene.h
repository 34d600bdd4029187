#pragma once

#include "base/math/vec2.h"

namespace brackwold {

/// The crowd benchmark's choreography: walkers press towards a circling goal while triggers orbit through them.
/// Everything is a function of the step's number, so that the engine and bare Box2D play the same scene.
struct CrowdScene {
    static constexpr int Steps = 3000;
    static constexpr float StepSeconds = 0.02f;
    static constexpr int Walkers = 250;
    static constexpr float WalkerRadius = 0.4f;
    static constexpr int Orbiters = 300;
    static constexpr float OrbiterRadius = 0.25f;

    static Vec2 WalkerStart(int index);
    /// How far a walker wants to go in this step.
    static Vec2 Stride(Vec2 position, int step);
    static Vec2 OrbiterPosition(int index, int step);
};

struct CrowdFloor {
    double Milliseconds = 0;
    int Enters = 0;
};

/// The median cost of a step of the scene on Box2D alone, with sensors as the triggers.
CrowdFloor MeasureCrowdFloor();

} // namespace brackwold
