#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class Body;
class EnemyTriggerView;
class ParticleEmitter;
class Rig;

/// A companion on the field; its template builds on `run.companions.body`. The node itself never turns: the pivot
/// does, and faces down at 0. Its figure needs the clips "idle", "walk" and "attack".
class HeroCompanionView : public Component {
public:
    COMPONENT(HeroCompanionView, _pivotTransform, _rigidbody, _attackOrigin, _triggerView, _spawnFx, _attackChargeFx,
              _attackChargeDuration, _animator);

    Node& PivotTransform() const { return *_pivotTransform; }
    Node& AttackOrigin() const { return *_attackOrigin; }
    EnemyTriggerView& TriggerView() const { return *_triggerView; }
    ParticleEmitter& SpawnFx() const { return *_spawnFx; }
    Rig& Figure() const { return *_animator; }
    bool IsVisible() const;

    /// Travels during the next physics step, and turns that way.
    void Move(Vec2 delta);
    Vec2 Direction() const { return -_pivotTransform->Up(); }
    /// A zero vector changes nothing.
    void SetDirection(Vec2 direction);

    /// These two leave a clip that is playing as it is, so they may be called every step.
    void Idle() { Loop("idle", 1); }
    void Walk();
    /// Plays the attack, and completes when its charge is over. It is cancelled when the view is hidden.
    Task<> Hit(float timeScale);

private:
    void Loop(std::string_view clip, float speed);

    Node* _pivotTransform = nullptr;
    Body* _rigidbody = nullptr;
    Node* _attackOrigin = nullptr;
    EnemyTriggerView* _triggerView = nullptr;
    ParticleEmitter* _spawnFx = nullptr;
    IfPresent<ParticleEmitter> _attackChargeFx;
    /// Seconds, at a time scale of 1.
    float _attackChargeDuration = 0;
    Rig* _animator = nullptr;
};

} // namespace brackwold
