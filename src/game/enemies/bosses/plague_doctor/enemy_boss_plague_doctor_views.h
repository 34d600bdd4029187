#pragma once

#include "base/tween/ease.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class IAudioService;
class PlayerEnvironmentEffectView;

class EnemyBossPlagueDoctorView final : public EnemyView {
public:
    COMPONENT(EnemyBossPlagueDoctorView, PoisonBottleTemplate, PoisonDartsTemplate, PoisonCloudParticleEffectTemplate,
              SpawnEventName, ThrowEventName, ThrowDartEventName, _bottleThrowPosition);

    struct Animations {
        static constexpr std::string_view Spawn = "spawn";
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Attack = "attack";
        static constexpr std::string_view Charge = "walk";
        static constexpr std::string_view Throw = "throw";
    };

    Vec2 BottlePosition() const { return _bottleThrowPosition->Position(); }

    TemplateRef PoisonBottleTemplate;
    TemplateRef PoisonDartsTemplate;
    TemplateRef PoisonCloudParticleEffectTemplate;
    std::string SpawnEventName;
    std::string ThrowEventName;
    std::string ThrowDartEventName;

private:
    Node* _bottleThrowPosition = nullptr;
};

/// A dart, drawn pointing right. It flies on through the hero.
class PlagueDoctorPoisonDartsView final : public Component {
public:
    COMPONENT(PlagueDoctorPoisonDartsView, _instantDamage, _poison);

    struct Shot {
        Vec2 Velocity;
        float Seconds = 0;
        float Damage = 0;
        float PoisonDamage = 0;
    };

    /// Completes when the time is over or the thrower dead, with the dart back in its pool.
    Task<> Shoot(Shot shot, const IEnemyModel* thrower, IViewPool<PlagueDoctorPoisonDartsView>* pool);

private:
    PlayerEnvironmentEffectView* _instantDamage = nullptr;
    PlayerEnvironmentEffectView* _poison = nullptr;
};

/// A bottle, which is spawned where it will land: first it flies towards its mark, and then it is a puddle.
class PlagueDoctorPoisonBottleView final : public Component {
public:
    COMPONENT(PlagueDoctorPoisonBottleView, _flyingRoot, _warningRoot, _splashRoot, _xCurve, _yCurve, _poisonEffect);

    struct Throw {
        Vec2 Start;
        /// Units a second along each axis, so the path bends.
        float Speed = 0;
        float PuddleSeconds = 0;
        float Damage = 0;
    };

    /// Completes when the puddle is dry or the thrower dead, with the bottle back in its pool.
    Task<> AnimatePoisonThrow(Throw bottle, const IEnemyModel* thrower, IViewPool<PlagueDoctorPoisonBottleView>* pool);
    /// Where the bottle will break, while its warning shows: the middle and the radius.
    std::optional<std::pair<Vec2, float>> WarnedGround() const;

private:
    Task<> Fly(Throw bottle, const IEnemyModel* thrower);
    void ShowPuddle(bool hasLanded);

    IAudioService& _audioService = Inject();
    Node* _flyingRoot = nullptr;
    Node* _warningRoot = nullptr;
    Node* _splashRoot = nullptr;
    Ease _xCurve = Ease::Linear;
    Ease _yCurve = Ease::Linear;
    PlayerEnvironmentEffectView* _poisonEffect = nullptr;
};

} // namespace brackwold
