/*
 * Plays one-off particle bursts by moving shared emitters to the spot and firing them.
 */
#include "game/enemies/views/enemy_hit_effects_view.h"

#include "engine/particles/particle_emitter.h"

namespace brackwold {

namespace {

/// The death is drawn for an enemy of this radius.
constexpr float UsualRadius = 0.55f;

} // namespace

void EnemyHitEffectsView::PlayBlood(Vec2 position, float angle, Color color) {
    Emit(_sprays, position, angle, 1, color);
}

void EnemyHitEffectsView::PlayDeath(Vec2 position, float radius, Color color) {
    // An enemy of radius 1.1 gets a death of twice the drawn size. The remains take the given
    // colour, while the puffs stay white.
    Emit(_remains, position, 0, radius / UsualRadius, color);
    Emit(_puffs, position, 0, radius / UsualRadius, Color::White());
}

void EnemyHitEffectsView::PlayGold(Vec2 position, float angle) {
    Emit(_coins, position, angle, 1, Color::White());
}

void EnemyHitEffectsView::Emit(const std::vector<ParticleEmitter*>& emitters, Vec2 position, float angle, float scale,
                               Color color) {
    for (ParticleEmitter* emitter : emitters) {
        // Every setting is written before each burst, since the emitter still holds those of the
        // call before.
        emitter->SetPosition(position);
        emitter->SetRotation(angle);
        emitter->SetLocalScale(scale);
        emitter->StartColor = color;
        emitter->Emit(emitter->Burst);
    }
}

} // namespace brackwold
