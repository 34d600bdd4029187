/*
 * Builds tweens bound to a node and returns them, so that the caller can stop or restart them.
 */
#include "game/ui/tween_helpers.h"

#include "engine/scene/node.h"
#include "engine/scene/node_tweens.h"

namespace brackwold::TweenHelpers {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float HalfPulseSeconds = 0.2f;
// The pause after each pulse, so the number of entries is also the number of pulses. One loop
// lasts 0.4 + 0.1 + 0.4 + 1.0 = 1.9 seconds.
constexpr std::array RestSeconds{0.1f, 1.0f};

} // namespace

Tween CreatePulsingAnimation(Node& node, int times) {
    const Tween sequence = Tween::Sequence(node);
    for (const float rest : RestSeconds) {
        // Each pulse ends at scale 1, where the next one starts without a jump.
        sequence.Append(TweenScale(node, PulseScale, HalfPulseSeconds).SetEase(Ease::OutSine))
            .Append(TweenScale(node, 1.0f, HalfPulseSeconds).SetEase(Ease::InSine))
            .AppendInterval(rest);
    }
    return sequence.SetLoops(times).SetUnscaled();
}

Tween CreateEmphasizeSequence(Node& node, float punchScale, float duration, int vibrato, float elasticity) {
    return Tween::Sequence(node).Append(PunchScale(node, punchScale, duration, {vibrato, elasticity})).KeepAlive();
}

} // namespace brackwold::TweenHelpers
