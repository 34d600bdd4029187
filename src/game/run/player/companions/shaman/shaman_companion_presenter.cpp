#include "game/run/player/companions/shaman/shaman_companion_presenter.h"

#include "base/frame/frame_loop.h"
#include "engine/render/world_bar.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"
#include "game/powerups/weapons/spirit_staff/spirit_staff_view.h"
#include "game/run/pickups/i_pick_up_item_handler.h"
#include "game/run/player/companions/enemy_trigger_view.h"
#include "game/run/player/companions/shaman/shaman_companion_model.h"
#include "game/run/player/companions/shaman/shaman_companion_view.h"
#include "game/run/player/companions/shaman/shaman_data.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_settings.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_weapon_view.h"
#include "game/run/player/views/player_damage_collider_view.h"
#include "game/run/player/views/player_pick_up_collider_view.h"
#include "game/run/player/views/reflect_damage_view.h"

namespace brackwold {

namespace {

constexpr float RoamRadius = 3;
constexpr float AttackRangeSqr = 3;
constexpr float AttackClipSpeed = 3;
constexpr int ClawSoundIndex = 1;

} // namespace

ShamanCompanionPresenter::ShamanCompanionPresenter(ShamanCompanionModel& model, const SpiritStaffView& circle)
    : CompanionPresenter(model, model.Data(), SfxClipType::ShamanCompanion, RoamRadius),
      _claws(InstantiateViewPool<CompanionClawProjectileView>(_scope, "run/companions/claw", 0, false)),
      _model(model),
      _circle(circle),
      _spirit(View().GetNode().Require<ShamanCompanionView>()) {}

void ShamanCompanionPresenter::Setup() {
    CompanionPresenter::Setup();
    SetUpCollecting();
    _spirit.TriggerView().EnemyEnteredObservable().Subscribe([this] { Taunt(); }).AddTo(_disposer);
    _spirit.TriggerView()
        .EnemyExitedObservable()
        .Subscribe([this] {
            ReleaseTaunts();
            Taunt();
        })
        .AddTo(_disposer);
    _spirit.DamageCollider->OnDamaged().Subscribe([this](const PlayerHitDto& hit) { OnDamaged(hit); }).AddTo(_disposer);
    _model.IsBoosted().Subscribe([this](bool isBoosted) { ShowBoost(isBoosted); }).AddTo(_disposer);
    _chargedEffectModel.IsActive().Subscribe([this](bool isActive) { SetUltimateActive(isActive); }).AddTo(_disposer);
}

void ShamanCompanionPresenter::SetUpCollecting() {
    _spirit.PickUpCollider->OnItemTouched()
        .Subscribe([this](IPickUpItemView* item) { _pickUpItemHandler.PickUpItem(*item, _spirit.PivotTransform()); })
        .AddTo(_disposer);
    _playerStats.Get(StatType::PickupRange)
        .Current()
        .Subscribe([this](double range) { _spirit.PickUpCollider->SetPickUpRadius(static_cast<float>(range)); })
        .AddTo(_disposer);
}

void ShamanCompanionPresenter::Activate() {
    if (IsAlive())
        return;
    _model.Health().Reset();
    CompanionPresenter::Activate();
}

void ShamanCompanionPresenter::Deactivate() {
    CompanionPresenter::Deactivate();
    _model.SetBoosted(false);
    ReleaseTaunts();
}

void ShamanCompanionPresenter::TeleportToPlayer() {
    PlaceAt(_playerView.Position());
}

void ShamanCompanionPresenter::LateTick() {
    if (!IsActive())
        return;
    CompanionPresenter::LateTick();
    const float deltaTime = FrameLoop::Current().DeltaTime();
    _model.SetBoosted(IsAlive() && _circle.Contains(_spirit.Position()));
    _spirit.HealthSlider->SetValue(_model.Health().CurrentHealth().Value() / _model.Health().MaxHealth());
    if (_model.IsBoosted().Value())
        _chargedEffectModel.Charge(deltaTime);
    _secondsDead = IsAlive() ? 0 : _secondsDead + deltaTime;
    if (_secondsDead >= _model.ReviveCooldown())
        Activate();
}

void ShamanCompanionPresenter::Act() {
    if (!IsLivingEnemy(_lastTarget) || !_spirit.TriggerView().Contains(*_lastTarget))
        _lastTarget = _spirit.TriggerView().FirstAlive();
    if (!_lastTarget) {
        FollowPlayer();
        return;
    }
    if (State() != CompanionState::Hunting)
        SwitchState(CompanionState::Hunting);

    const Vec2 way = _lastTarget->Position() - _spirit.Position();
    const bool hasPreyInReach = _spirit.ClawEnemyTrigger->FirstAlive();
    if (!hasPreyInReach && way.LengthSquared() > AttackRangeSqr) {
        _spirit.Walk();
        MoveTowards(_lastTarget->Position());
        return;
    }
    if (!hasPreyInReach)
        _spirit.SetDirection(way);
    if (IsAttackReady())
        SwitchState(CompanionState::Attack);
    else
        _spirit.Idle();
}

Task<> ShamanCompanionPresenter::Attack() {
    const ShootDto shot{.WeaponId = _model.WeaponId(),
                        .ProjectileDamage = _model.ValueOf(StatType::WeaponDamage),
                        .Radius = _model.ValueOf(StatType::WeaponArea)};
    _spirit.Hit(AttackClipSpeed).Forget();
    _audioService.PlaySfx(SfxClipType::ShamanCompanion, ClawSoundIndex);
    CompanionClawProjectileView& claw = WeaponPresenter::Release(_claws, _spirit.AttackOrigin().Position(), shot);
    claw.SetRotation(_spirit.PivotTransform().Rotation());
    return claw.Shoot();
}

void ShamanCompanionPresenter::ShowBoost(bool isBoosted) {
    _spirit.SetBoosted(isBoosted);
    _spirit.SpiritOrbs->RotationSpeed =
        isBoosted ? _ultimateSettings.RotationSpeedBoosted : _ultimateSettings.RotationSpeedDefault;
}

void ShamanCompanionPresenter::SetUltimateActive(bool isActive) {
    // The bar is that of whichever hero holds the staff.
    const bool hasOrbs =
        _statModifierPool.HeroCoreSkillsByUniqueEffect().ContainsKey(UniqueEffectType::ShamanSpiritOrbs);
    if (!isActive || !hasOrbs) {
        _spirit.SpiritOrbs->Deactivate();
        return;
    }
    const float multiplier = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::ShamanSpiritOrbs)
                                 .value_or(_ultimateSettings.DamageMultiplier);
    _spirit.SpiritOrbs->Activate({.WeaponId = _model.WeaponId(),
                                  .ProjectileDamage = multiplier * _model.ValueOf(StatType::WeaponDamage),
                                  .Radius = _ultimateSettings.OrbRadius});
}

void ShamanCompanionPresenter::OnDamaged(const PlayerHitDto& hit) {
    if (!IsAlive())
        return;
    if (hit.Enemy) {
        const float damage = hit.Enemy->Model().GetAttackDamage();
        _model.ApplyDamage(damage);
        if (const float reflected = damage * _model.ReflectDamage(); reflected > 0)
            _spirit.Thorns->ReflectDamage(reflected);
    }
    _spirit.FlashHit();
    if (_model.Health().IsDead().Value()) {
        SwitchState(CompanionState::Dead);
        ReleaseTaunts();
    }
}

void ShamanCompanionPresenter::Taunt() {
    for (const Handle<EnemyView>& enemy : _spirit.TriggerView().Enemies()) {
        if (std::ssize(_tauntedEnemies) >= _model.TauntCount())
            return;
        if (IsLivingEnemy(enemy) && !enemy->TauntTransform()) {
            enemy->SetTauntTransform(&_spirit.PivotTransform());
            _tauntedEnemies.push_back(enemy);
        }
    }
}

void ShamanCompanionPresenter::ReleaseTaunts() {
    std::erase_if(_tauntedEnemies, [this](const Handle<EnemyView>& enemy) {
        if (!enemy || enemy->TauntTransform() != &_spirit.PivotTransform())
            return true;
        if (_spirit.TriggerView().Contains(*enemy))
            return false;
        enemy->SetTauntTransform(nullptr);
        return true;
    });
}

} // namespace brackwold
