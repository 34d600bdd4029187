#pragma once

#include "base/tasks/task.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/powerups/shoot_dto.h"

namespace brackwold {

class CircleCollider;
class IAudioService;
class IDamageableSpawner;
class SortingGroup;

/// A ring that grows from its node and hits every enemy that it reaches; the template is `powerups/shock_wave`.
/// Unless it is loaded with a shot, it kills all but the elite.
class ShockWaveView final : public Component, public ITriggerListener {
public:
    COMPONENT(ShockWaveView, _collider, _ring, _duration, _maxSize, _havePushback, _pushbackForce);

    void SetShootDto(const ShootDto& shot, bool hasPushback);
    /// While a wave is running, another one is only heard.
    void EmitShockWave() { EmitShockWaveAsync().Forget(); }
    Task<> EmitShockWaveAsync();
    bool IsRunning() const { return _isRunning; }

private:
    void OnTriggerEnter(Collider& other) override;
    Task<> KillAll();
    void SetProgress(float progress);
    Vec2 GetPushBackVector(const EnemyView& enemy) const;

    IAudioService& _audioService = Inject();
    Lazy<IDamageableSpawner> _damageables;
    CircleCollider* _collider = nullptr;
    /// Drawn at radius 1.
    SortingGroup* _ring = nullptr;
    float _duration = 0;
    /// The final radius.
    float _maxSize = 0;
    bool _havePushback = false;
    float _pushbackForce = 0;
    std::optional<ShootDto> _shot;
    bool _isRunning = false;
};

} // namespace brackwold
