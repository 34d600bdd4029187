/*
 * Writes the shine and brightness for the current time into the shared paints on each tick.
 * Nothing is accumulated, so a missed tick causes no drift.
 */
#include "engine/decor/shine_animation.h"

#include "base/frame/frame_loop.h"

#include <numbers>

namespace brackwold {

namespace {

constexpr double SweepSeconds = 0.7;
constexpr double DefaultShinePeriod = 2.2;
constexpr double InfrequentShinePeriod = 6;
constexpr double PulsePeriod = 1.4;
constexpr float PickupGlow = 0.3f;
constexpr float HealthBarGlow = 0.2f;

/// Crosses from 0 to 1 at the start of each period, and rests at 0 for the remainder.
float Sweep(double time, double period) {
    // At 2.55 seconds with a period of 2.2, 0.35 of the sweep's 0.7 seconds have passed, which
    // gives 0.5.
    const double progress = std::fmod(time, period) / SweepSeconds;
    return progress < 1 ? static_cast<float>(progress) : 0;
}

} // namespace

void ShineAnimation::Tick() {
    const double time = FrameLoop::Current().Time(TimeType::Unscaled);
    // Runs smoothly from 0 to 1 and back, so the pickup brightness moves between 1 and 1.3.
    const auto pulse = static_cast<float>(1 - std::cos(2 * std::numbers::pi * time / PulsePeriod)) / 2;
    _defaultShine->Shine = Sweep(time, DefaultShinePeriod);
    _infrequentShine->Shine = Sweep(time, InfrequentShinePeriod);
    _pickupMaterial->Brightness = 1 + PickupGlow * pulse;
    _healthBarMaterial->Brightness = 1 + HealthBarGlow * pulse;
}

} // namespace brackwold
