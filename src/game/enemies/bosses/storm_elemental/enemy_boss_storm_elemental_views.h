#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class Container;
class CustomDamageableView;
class IEnemyModel;
class IAudioService;
class ParticleEmitter;
class PlayerEnvironmentEffectView;

class EnemyBossStormElementalView final : public EnemyView {
public:
    COMPONENT(EnemyBossStormElementalView, PortalTemplate, WhirlwindTemplate, LightningStrikeTemplate,
              _whirlwindSpawnPoint, _puff, _stunned, _shield, _enragedRoot);

    struct Animations {
        static constexpr std::string_view Idle = "idle";
        /// For whirlwinds and lightning alike.
        static constexpr std::string_view Attack = "whirlwind summon";
        static constexpr std::string_view Teleport = "lightning summon";
        static constexpr std::string_view Knockout = "knockout";
    };

    Vec2 WhirlwindSpawnPoint() const { return _whirlwindSpawnPoint->Position(); }
    void SetShield(bool isShown) { _shield->SetActive(isShown); }
    void SetStunned(bool isStunned) { _stunned->SetActive(isStunned); }
    void SetEnraged(bool isEnraged) { _enragedRoot->SetActive(isEnraged); }
    void ArriveAt(Vec2 position);
    Task<> Die() override;

    TemplateRef PortalTemplate;
    TemplateRef WhirlwindTemplate;
    TemplateRef LightningStrikeTemplate;

private:
    Node* _whirlwindSpawnPoint = nullptr;
    ParticleEmitter* _puff = nullptr;
    Node* _stunned = nullptr;
    Node* _shield = nullptr;
    Node* _enragedRoot = nullptr;
};

/// The place that the elemental is about to leap to. Weapons can hit it, and an arrow points at it from afar.
class EnemyBossStormElementalPortalView final : public Component {
public:
    COMPONENT(EnemyBossStormElementalPortalView, Target, HealthBar);

    /// Made from the elemental's template and hidden, open to the hero's weapons, and gone with the boss's model.
    static EnemyBossStormElementalPortalView& Create(Container& container, const EnemyBossStormElementalView& elemental,
                                                     IEnemyModel& model);

    CustomDamageableView* Target = nullptr;
    WorldBar* HealthBar = nullptr;
};

class EnemyBossStormElementalLightningStrikeView final : public Component {
public:
    COMPONENT(EnemyBossStormElementalLightningStrikeView, _warningCircle, _fill, _bolt, _particles, _effectView, _sfx);

    /// The damage is a share of the hero's full health. Completes when there is nothing left to see.
    Task<> Strike(float damage, float warningTime);
    /// The ground that the bolt will strike, while its warning shows: its middle and its radius.
    std::optional<std::pair<Vec2, float>> WarnedGround() const;

private:
    void OnDisable() override { StopTasks(); }

    IAudioService& _audio = Inject();
    Node* _warningCircle = nullptr;
    Node* _fill = nullptr;
    Node* _bolt = nullptr;
    ParticleEmitter* _particles = nullptr;
    PlayerEnvironmentEffectView* _effectView = nullptr;
    SoundRef _sfx;
};

} // namespace brackwold
