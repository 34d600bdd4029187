#include "game/run/player/player_hero_view.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/render/world_bar.h"
#include "engine/scene/node_tweens.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/views/player_damage_collider_view.h"
#include "game/run/player/views/player_pick_up_collider_view.h"
#include "game/run/player/views/player_revive_view.h"

namespace brackwold {

template const ComponentType& ComponentTypeOf<PlayerHeroView>();

void PlayerHeroView::Awake() {
    _secondarySlider->SetActive(false);
    _lastPosition = Position();
}

void PlayerHeroView::FixedUpdate() {
    const Vec2 position = _rigidbody->Position();
    _characterSpeed = Distance(std::exchange(_lastPosition, position), position) / DeltaTime();
}

int PlayerHeroView::CharacterMovementAngle() const {
    constexpr int FullTurn = 360;
    return (static_cast<int>(std::floor(_characterPivot->LocalRotation())) % FullTurn + FullTurn) % FullTurn;
}

void PlayerHeroView::SetCharacterMovementAngle(float degrees) {
    _characterPivot->SetLocalRotation(degrees);
}

void PlayerHeroView::SetVisualScale(float scale, float seconds, Ease ease) {
    _scaleAnimation.Kill();
    if (seconds > 0)
        _scaleAnimation = TweenScale(*_characterPivot, scale, seconds).SetEase(ease);
    else
        _characterPivot->SetLocalScale(scale);
}

Vec2 PlayerHeroView::ShotPosition(Side side) const {
    return _humanoidAnimation->ShotPosition(side);
}

void PlayerHeroView::Attack(Side side) {
    _humanoidAnimation->Attack(side);
}

void PlayerHeroView::SetState(PlayerState state) {
    _rigidbody->SetSimulated(state != PlayerState::Dead);
    if (state == PlayerState::Idle)
        _humanoidAnimation->Idle();
    else if (state == PlayerState::Walking)
        _humanoidAnimation->Walk();
    else if (state == PlayerState::Dead)
        Die();
}

void PlayerHeroView::Die() {
    _humanoidAnimation->Die();
    _health->SetActive(false);
    _deathFx->Play();
}

void PlayerHeroView::SetAlive() {
    _health->SetActive(true);
    _humanoidAnimation->Reset();
}

void PlayerHeroView::Damaged() {
    _bloodSplash->Play();
}

Task<> PlayerHeroView::Revive() {
    SetAlive();
    ClearEffects();
    co_await _reviveView->Play();
}

Task<> PlayerHeroView::RevivePushback() {
    return _reviveView->PlayPushback();
}

Observable<IPickUpItemView*> PlayerHeroView::OnItemTouched() const {
    return _playerPickUpColliderView->OnItemTouched();
}

void PlayerHeroView::ChangePickupRadius(float radius) {
    _playerPickUpColliderView->SetPickUpRadius(radius);
}

Observable<PlayerHitDto> PlayerHeroView::OnDamaged() const {
    return _playerDamageColliderView->OnDamaged();
}

bool PlayerHeroView::IsSlowed() const {
    return _playerDamageColliderView->StandsIn(EnvironmentEffectType::Slow);
}

bool PlayerHeroView::IsBurning() const {
    return _playerDamageColliderView->StandsIn(EnvironmentEffectType::Burn);
}

bool PlayerHeroView::IsPoisoned() const {
    return _playerDamageColliderView->StandsIn(EnvironmentEffectType::Poison);
}

void PlayerHeroView::ClearEffects() {
    _playerDamageColliderView->ClearEffects();
}

void PlayerHeroView::SetBurningAirActive(bool active) {
    _burningAirFx->SetPlaying(active);
}

void PlayerHeroView::SetOverheatAuraVisible(bool visible) {
    _overheatAura->SetPlaying(visible);
}

void PlayerHeroView::SetDeflectiveBarrierVisible(bool visible) {
    visible ? _deflectiveBarrier->Play() : _deflectiveBarrier->StopAndClear();
}

} // namespace brackwold
