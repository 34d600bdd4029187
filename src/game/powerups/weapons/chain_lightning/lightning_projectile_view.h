#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class LightningBolt;
class ParticleEmitter;

/// One strike of a chain. It has no trigger: it hits its target alone, and returns to its pool by itself.
class LightningProjectileView final : public WeaponView {
public:
    COMPONENT(LightningProjectileView, _bolt, _laserHit);

    /// Reaches the target after `travelSeconds`, however far it is. False when the target died on the way or the shot's
    /// duration ran out; else it hits, and goes on to draw its tail in.
    Task<bool> Travel(Handle<Node> origin, Handle<EnemyView> target, float travelSeconds);
    /// Spans the whole way at once, and hits in the next frame.
    Task<> Flash(Handle<Node> origin, Handle<EnemyView> target);

private:
    void Connect(Handle<Node> origin, Handle<EnemyView> target);
    Task<> Retract(float seconds, float secondsLeft);
    void Hit();
    /// Shows the stretch between two fractions of the way. An end that has left the field stays where it was.
    void Show(float tail, float head);

    LightningBolt* _bolt = nullptr;
    ParticleEmitter* _laserHit = nullptr;
    Handle<Node> _origin;
    Handle<EnemyView> _target;
    Vec2 _initialPoint;
    Vec2 _finalPoint;
};

} // namespace brackwold
