#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"
#include "game/app/audio/sfx_clip_type.h"

namespace brackwold {

class GameCameraView;
class IAudioService;
class IRandom;
class ParticleEmitter;
class PlayerEnvironmentEffectView;

/// A hazard that travels in a straight line: a snowball, a stone, a dust devil or a thundercloud. One that has an
/// explosion bursts on the hero; the others pass through.
class MovingObstacleView final : public Component {
public:
    COMPONENT(MovingObstacleView, _body, _rotationRoot, _effect, _explosion, _explosionSfx, _rotationSpeed, _extent);

    /// From its middle to where nothing of it shows, in units.
    float Extent() const { return _extent; }
    /// Completes when it is well out of sight or has burst. The damage is a share of the hero's full health.
    Task<> Move(Vec2 velocity, float damage, CancellationToken token);

private:
    bool IsInBounds() const;
    Task<> Explode(CancellationToken token);

    GameCameraView& _camera = Inject();
    IAudioService& _audio = Inject();
    IRandom& _random = Inject();
    Node* _body = nullptr;
    Node* _rotationRoot = nullptr;
    PlayerEnvironmentEffectView* _effect = nullptr;
    IfPresent<ParticleEmitter> _explosion;
    SfxClipType _explosionSfx = SfxClipType::None;
    /// Degrees a second.
    float _rotationSpeed = 0;
    float _extent = 2;
};

} // namespace brackwold
