/*
 * Moves small decorations on by a step each frame: a rotation, a bob and two opacity pulses. The
 * bob and the pulses share AdvanceWave, which keeps its state in the caller's phase, so each
 * component swings by itself.
 */
#include "game/ui/widgets/ornaments.h"

#include "engine/canvas/widget.h"
#include "engine/render/drawable.h"

#include <numbers>

namespace brackwold {

namespace {

constexpr float FullTurn = 360;

/// Moves a phase on by so many radians, and gives the height of its wave from 0 to 1.
float AdvanceWave(float& phase, float radians) {
    // Wrapping at a full turn keeps the phase small; a float that grew without end would lose the
    // fine steps.
    phase = std::fmod(phase + radians, 2 * std::numbers::pi_v<float>);
    return (std::sin(phase) + 1) / 2;
}

} // namespace

void AutoRotate::Update() {
    const float turn = Speed * (_useRealtime ? UnscaledDeltaTime() : DeltaTime());
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + turn, FullTurn));
}

void FloatAnimation::Update() {
    const float lift = _range * AdvanceWave(_phase, DeltaTime() * _speed);
    // Adds only the change of lift since the last frame: from 3 to 5 the node rises by 2. Movement
    // from elsewhere is thus kept.
    SetLocalPosition(LocalPosition() + Vec2{0, lift - std::exchange(_lift, lift)});
}

float AlphaAnimation::NextAlpha() {
    return Lerp(_from, _to, AdvanceWave(_phase, UnscaledDeltaTime() * _speed));
}

void ImageAlphaAnimation::Update() {
    _image->SetColor(_image->GetColor().WithAlpha(NextAlpha()));
}

void SpriteAlphaAnimation::Update() {
    _renderer->SetAlpha(NextAlpha());
}

} // namespace brackwold
