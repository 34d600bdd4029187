#pragma once

#include "base/math/color.h"
#include "engine/audio/sound_ref.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class AudioSource;
class CircleCollider;
class IAudioService;
class ParticleEmitter;
class PlayerEnvironmentEffectView;
class SortingGroup;

/// Either worm. Its beam leaves the mouth the way that it faces.
class EnemyBossWormView final : public EnemyView {
public:
    COMPONENT(EnemyBossWormView, IceBoulderTemplate, SfxShootIceBoulder, SfxIceBoulderImpact, SfxDig, BloodColor,
              _beamWarning, _laserBeam, _beamEnvironmentEffect, _sfxBeam, _digFx);

    struct Animations {
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Disappear = "disappearing";
        static constexpr std::string_view ShootIceBoulder = "ice cube";
        static constexpr std::string_view BeamStart = "beam";
        static constexpr std::string_view BeamRotate = "beam rotation";
    };

    /// Weapons do not aim at a burrowed worm.
    bool IsVisible() const override { return _isAboveGround && EnemyView::IsVisible(); }
    bool IsAboveGround() const { return _isAboveGround; }
    /// Nothing touches the worm from the start of the first to the end of the second.
    Task<> Hide();
    Task<> Appear();

    Vec2 IceBoulderSpawnPosition() const;

    void ShowBeamWarning();
    /// The damage is a share of the hero's full health, for each second in the beam.
    void ShowBeam(float damage);
    void HideBeam();

    TemplateRef IceBoulderTemplate;
    SoundRef SfxShootIceBoulder;
    SoundRef SfxIceBoulderImpact;
    SoundRef SfxDig;
    Color BloodColor;

private:
    Task<> Dig(bool upwards);
    void SetSolid(bool isSolid);

    IAudioService& _audio = Inject();
    Node* _beamWarning = nullptr;
    Node* _laserBeam = nullptr;
    PlayerEnvironmentEffectView* _beamEnvironmentEffect = nullptr;
    AudioSource* _sfxBeam = nullptr;
    ParticleEmitter* _digFx = nullptr;
    bool _isAboveGround = true;
};

/// A boulder. It stands where it will land, and only its projectile flies.
class EnemyBossWormBoulderView final : public Component {
public:
    COMPONENT(EnemyBossWormBoulderView, _projectile, _warningGroup, _impactFx, _environmentEffect, _collider);

    Task<> Warn(float radius, float seconds);
    Task<> FlyFrom(Vec2 mouth);
    Task<> Impact(float damage);

    /// The ground that the boulder will strike, while its warning shows: its middle and its radius.
    std::optional<std::pair<Vec2, float>> WarnedGround() const;

private:
    Node* _projectile = nullptr;
    SortingGroup* _warningGroup = nullptr;
    ParticleEmitter* _impactFx = nullptr;
    PlayerEnvironmentEffectView* _environmentEffect = nullptr;
    CircleCollider* _collider = nullptr;
};

} // namespace brackwold
