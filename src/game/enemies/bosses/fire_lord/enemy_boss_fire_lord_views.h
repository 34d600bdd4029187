#pragma once

#include "engine/render/sprite_ref.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class IRandom;
class SpriteRenderer;

/// A crack in the ground, drawn pointing right. It runs out along a red lane, and only then erupts and hurts.
class FireLordCrackView final : public Component {
public:
    COMPONENT(FireLordCrackView, _spriteRenderer, _sprites, _openingSeconds, _lava);

    /// Destroys the crack when the time, which includes the opening, is over.
    Task<> AnimateCrack(float showDuration);

private:
    IRandom& _random = Inject();
    SpriteRenderer* _spriteRenderer = nullptr;
    std::vector<SpriteRef> _sprites;
    float _openingSeconds = 0;
    Node* _lava = nullptr;
};

class EnemyBossFireLordView final : public EnemyView {
public:
    COMPONENT(EnemyBossFireLordView, SummonParticleEffectPrefab, _crackPrefab);

    struct Animations {
        static constexpr std::string_view Spawn = "spawn";
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Attack = "attack";
    };

    /// The crack stays put while the boss turns, and closes at his death.
    void SpawnCrack(float showDuration, float rotation);
    Task<> Die() override;

    TemplateRef SummonParticleEffectPrefab;

private:
    TemplateRef _crackPrefab;
};

} // namespace brackwold
