/*
 * Drives a companion's body, pivot and rig: a move shifts the body and turns the pivot the same
 * way, looping clips go through Loop, and an attack returns a wait for its charge.
 */
#include "game/run/player/companions/hero_companion_view.h"

#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"

namespace brackwold {

namespace {

constexpr float WalkClipSpeed = 2;

} // namespace

bool HeroCompanionView::IsVisible() const {
    return _animator->IsOnScreen();
}

void HeroCompanionView::Move(Vec2 delta) {
    _rigidbody->MoveBy(delta);
    SetDirection(delta);
}

void HeroCompanionView::SetDirection(Vec2 direction) {
    // The 90 makes up for a pivot that faces down at 0: down is at -90 degrees and gives 0, right
    // is at 0 and gives 90.
    if (direction != Vec2{})
        _pivotTransform->SetRotation(direction.Angle() + 90);
}

void HeroCompanionView::Walk() {
    Loop("walk", WalkClipSpeed);
}

void HeroCompanionView::Loop(std::string_view clip, float speed) {
    const TrackEntryPtr current = _animator->State().Current();
    if (!current || current->Name() != clip)
        _animator->Play(clip, true)->Speed = speed;
}

Task<> HeroCompanionView::Hit(float timeScale) {
    _animator->Play("attack")->Speed = timeScale;
    if (_attackChargeFx) {
        for (ParticleEmitter* emitter : _attackChargeFx->GetNode().GetAllInChildren<ParticleEmitter>())
            emitter->SimulationSpeed = timeScale;
        _attackChargeFx->Play();
    }
    // A charge of 0.6 seconds at a time scale of 3 is over after 0.2, in step with the faster
    // clip.
    return AwaitSeconds(_attackChargeDuration / timeScale, WhileEnabled().Token());
}

} // namespace brackwold
