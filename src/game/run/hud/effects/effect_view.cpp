/*
 * Implements the two kinds of effect as tasks that end when the animation or the particles do.
 */
#include "game/run/hud/effects/effect_view.h"

#include "base/tasks/waits.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"

namespace brackwold {

Task<> AnimationEffectView::Play(CancellationToken token) {
    // At 1 the state has run through once.
    co_await AwaitUntil([this] { return _animator->NormalizedTime() >= 1; }, token);
}

Task<> ParticleEffectView::Play(CancellationToken token) {
    _particleEmitter->Play();
    co_await FirstValue(_particleEmitter->OnStopped(), token);
}

} // namespace brackwold
