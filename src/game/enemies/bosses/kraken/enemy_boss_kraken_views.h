#pragma once

#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class IAudioService;
class ParticleEmitter;
class PlayerEnvironmentEffectView;

class EnemyBossKrakenView final : public EnemyView {
public:
    COMPONENT(EnemyBossKrakenView, SummonParticleEffectTemplate, TentacleTemplate);

    struct Animations {
        static constexpr std::string_view Spawn = "spawn";
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Hide = "hide";
        static constexpr std::string_view Show = "appear";
    };

    /// Weapons do not aim at a hidden kraken.
    bool IsVisible() const override { return !_isHidden && EnemyView::IsVisible(); }
    void SetHidden(bool isHidden) { _isHidden = isHidden; }

    TemplateRef SummonParticleEffectTemplate;
    TemplateRef TentacleTemplate;

private:
    bool _isHidden = false;
};

/// The spots of a boss room at which the kraken's tentacles rise.
class TentacleLocations final : public Component {
public:
    COMPONENT(TentacleLocations, Tentacles, FlippedTentacles);

    std::vector<Node*> Tentacles;
    std::vector<Node*> FlippedTentacles;
};

/// A tentacle, which lies coiled until it lashes out the way that it faces.
class KrakenTentacleView final : public EnemyView {
public:
    COMPONENT(KrakenTentacleView, _attackEffectRoot, _warningRoot, _vfxAttack, _attackEvent, _tentacleRetractDuration);

    void SetFlipped(bool isFlipped);
    void SetAnimation(std::string_view clip);
    /// Turns a share of the way, from 0 to 1.
    void FacePlayer(float share, Vec2 player);
    /// Marks its lane, which hurts from the clip's strike until the tentacle pulls back.
    Task<> Attack(float duration, float damage);
    Task<> Die() override;

private:
    void Awake() override;
    void Strike();
    void Retract();

    IAudioService& _audio = Inject();
    PlayerEnvironmentEffectView* _attackEffectRoot = nullptr;
    Node* _warningRoot = nullptr;
    ParticleEmitter* _vfxAttack = nullptr;
    std::string _attackEvent;
    float _tentacleRetractDuration = 0;
};

} // namespace brackwold
