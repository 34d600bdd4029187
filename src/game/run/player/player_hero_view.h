#pragma once

#include "base/tasks/task.h"
#include "base/tween/ease.h"
#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_hit_dto.h"
#include "game/run/player/player_state.h"
#include "game/run/player/side.h"

namespace brackwold {

class Body;
class ExplosionView;
class HumanoidAnimation;
class InvincibilityAuraView;
class IPickUpItemView;
class ParticleEmitter;
class PlayerCoinCounterView;
class PlayerDamageColliderView;
class PlayerLevelUpView;
class PlayerPickUpColliderView;
class PlayerReviveView;
class ReflectDamageView;
class ShockWaveView;
class WorldBar;

/// The hero on the field. It has no rules: it is how the player's presenters reach the hero's parts. Weapons,
/// companions and enemies see it as `IPlayerHero`. Its own node never turns or scales; the character pivot does. A
/// weapon adds views with `BindHeroWeaponView`.
class PlayerHeroView final : public Component, public IPlayerHero {
public:
    Vec2 Position() const override { return Component::Position(); }
    Node& GetNode() const override { return Component::GetNode(); }
    /// Its up vector is the facing.
    Node& CharacterPivot() const override { return *_characterPivot; }
    Node& GroupHub() const override { return *_grpHub; }
    Node& DragonPosition() const override { return *_dragonPosition; }
    Body& RigidBody() const { return *_rigidbody; }
    brackwold::HumanoidAnimation& HumanoidAnimation() const override { return *_humanoidAnimation; }

    WorldBar& HealthSlider() const { return *_health; }
    WorldBar& SecondarySlider() const { return *_secondarySlider; }
    Node& SecondarySliderGlow() const { return *_secondarySliderGlow; }
    PlayerLevelUpView& LevelUpView() const { return *_levelUpView; }
    PlayerCoinCounterView& CoinCounterView() const { return *_coinCounterView; }
    InvincibilityAuraView& InvincibilityAura() const { return *_invincibilityAura; }
    brackwold::ExplosionView& ExplosionView() const { return *_explosionView; }
    brackwold::ShockWaveView& ShockWaveView() const { return *_shockWaveView; }
    brackwold::ReflectDamageView& ReflectDamageView() const { return *_reflectDamageView; }
    ParticleEmitter& HealFx() const { return *_healFx; }
    ParticleEmitter& DefencePotionFx() const { return *_defencePotion; }

    Vec2 Direction() const override { return _characterPivot->Up(); }
    Vec2 Right() const override { return _characterPivot->Right(); }
    int CharacterMovementAngle() const override;
    void SetCharacterMovementAngle(float degrees);
    float CharacterSpeed() const override { return _characterSpeed; }
    /// Ends any change of scale that is under way.
    void SetVisualScale(float scale, float seconds = 0, Ease ease = Ease::Linear);

    using IPlayerHero::Attack;
    using IPlayerHero::ShotPosition;
    Vec2 ShotPosition(Side side) const override;
    void Attack(Side side) override;
    void SetState(PlayerState state);
    void Damaged();
    /// Shows the hero again, and completes once the crowd has been pushed back.
    Task<> Revive();
    Task<> RevivePushback();

    Observable<IPickUpItemView*> OnItemTouched() const;
    void ChangePickupRadius(float radius);

    Observable<PlayerHitDto> OnDamaged() const override;
    bool IsSlowed() const;
    bool IsBurning() const;
    bool IsPoisoned() const;
    /// Forgets the hazards that the hero stands in.
    void ClearEffects();

    void SetBurningAirActive(bool active);
    void SetOverheatAuraVisible(bool visible);
    void SetDeflectiveBarrierVisible(bool visible);
    void SetSlowedFxVisible(bool visible) { _slowedFx->SetActive(visible); }
    void SetShowBubbles(bool visible) { _bubbles->SetActive(visible); }
    void SetAimArrowVisible(bool visible) { _aimArrow->SetActive(visible); }
    void SetUiVisible(bool visible) { _canvas->SetActive(visible); }

private:
    void Awake() override;
    void FixedUpdate() override;
    void Die();
    void SetAlive();

    Node* _characterPivot = nullptr;
    Body* _rigidbody = nullptr;
    brackwold::HumanoidAnimation* _humanoidAnimation = nullptr;
    PlayerPickUpColliderView* _playerPickUpColliderView = nullptr;
    PlayerDamageColliderView* _playerDamageColliderView = nullptr;
    PlayerLevelUpView* _levelUpView = nullptr;
    PlayerReviveView* _reviveView = nullptr;
    PlayerCoinCounterView* _coinCounterView = nullptr;
    brackwold::ExplosionView* _explosionView = nullptr;
    brackwold::ShockWaveView* _shockWaveView = nullptr;
    brackwold::ReflectDamageView* _reflectDamageView = nullptr;
    InvincibilityAuraView* _invincibilityAura = nullptr;
    WorldBar* _health = nullptr;
    WorldBar* _secondarySlider = nullptr;
    Node* _secondarySliderGlow = nullptr;
    ParticleEmitter* _healFx = nullptr;
    ParticleEmitter* _overheatAura = nullptr;
    ParticleEmitter* _deflectiveBarrier = nullptr;
    ParticleEmitter* _bloodSplash = nullptr;
    ParticleEmitter* _deathFx = nullptr;
    ParticleEmitter* _burningAirFx = nullptr;
    ParticleEmitter* _defencePotion = nullptr;
    Node* _slowedFx = nullptr;
    Node* _canvas = nullptr;
    Node* _aimArrow = nullptr;
    Node* _bubbles = nullptr;
    Node* _dragonPosition = nullptr;
    Node* _grpHub = nullptr;

    Tween _scaleAnimation;
    Vec2 _lastPosition;
    float _characterSpeed = 0;

    COMPONENT(PlayerHeroView, _characterPivot, _rigidbody, _humanoidAnimation, _playerPickUpColliderView,
              _playerDamageColliderView, _levelUpView, _reviveView, _coinCounterView, _explosionView, _shockWaveView,
              _reflectDamageView, _invincibilityAura, _health, _secondarySlider, _secondarySliderGlow, _healFx,
              _overheatAura, _deflectiveBarrier, _bloodSplash, _deathFx, _burningAirFx, _defencePotion, _slowedFx,
              _canvas, _aimArrow, _bubbles, _dragonPosition, _grpHub);
};

extern template const ComponentType& ComponentTypeOf<PlayerHeroView>();

} // namespace brackwold
