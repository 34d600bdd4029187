#pragma once

#include "engine/render/sprite_ref.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

class ParticleEmitter;
class PlayerEnvironmentEffectView;

class EnemyBossKingOfTheApesView final : public EnemyView {
public:
    COMPONENT(EnemyBossKingOfTheApesView, Bananas, Coconuts, _slappingGround, _slapDamage, _slapSlow, _slapParticles,
              _stunned, _enragedRoot);

    struct Animations {
        static constexpr std::string_view Idle = "Idle";
        static constexpr std::string_view Jump = "jump";
        static constexpr std::string_view SlappingGround = "slapping";
        static constexpr std::string_view Walk = "walk";
        static constexpr std::string_view Throw = "throw";
        static constexpr std::string_view Knocked = "numb";
    };

    /// Loops the clip.
    void SetAnimation(std::string_view clip);
    /// The size is a radius, and the damage a share of the hero's full health.
    void SetSlappingGroundSizeAndDamage(float size, float damage, float slow);
    /// The blow of one slap.
    void SetSlappingGroundColliderEnabled(bool isEnabled);
    /// The marked ground about the ape, which slows the hero.
    void SetSlappingGroundSlowColliderEnabled(bool isEnabled);
    void SetStunned(bool isStunned) { _stunned->SetActive(isStunned); }
    void SetEnraged(bool isEnraged) { _enragedRoot->SetActive(isEnraged); }
    Task<> Die() override;

    std::vector<SpriteRef> Bananas;
    std::vector<SpriteRef> Coconuts;

private:
    /// Holds the slap's areas and particles, which have a radius of 1.
    Node* _slappingGround = nullptr;
    PlayerEnvironmentEffectView* _slapDamage = nullptr;
    PlayerEnvironmentEffectView* _slapSlow = nullptr;
    ParticleEmitter* _slapParticles = nullptr;
    Node* _stunned = nullptr;
    Node* _enragedRoot = nullptr;
};

} // namespace brackwold
