/*
 * Connects a spirit's view to its model: touched items, hits, the boost and the ultimate arrive
 * through subscriptions made in Setup, while LateTick does the work of each frame. A fatal hit
 * switches the state to Dead but leaves the spirit active, so LateTick goes on counting until it
 * calls Activate. The model holds the health and the boost; the presenter holds the time spent
 * dead.
 */
#include "game/run/player/companions/shaman/shaman_companion_presenter.h"

#include "base/frame/frame_loop.h"
#include "engine/render/world_bar.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/spirit_staff/i_spirit_circle.h"
#include "game/run/pickups/i_pick_up_item_handler.h"
#include "game/run/player/companions/shaman/shaman_companion_model.h"
#include "game/run/player/companions/shaman/shaman_companion_view.h"
#include "game/run/player/companions/shaman/shaman_data.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_settings.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_weapon_view.h"
#include "game/run/player/views/player_damage_collider_view.h"
#include "game/run/player/views/player_pick_up_collider_view.h"
#include "game/run/player/views/reflect_damage_view.h"

namespace brackwold {

ShamanCompanionPresenter::ShamanCompanionPresenter(ShamanCompanionModel& model, const ISpiritCircle& circle)
    : MeleeCompanionPresenter(model, model.Data(), "run/companions/claw"),
      _model(model),
      _circle(circle),
      _spirit(View().GetNode().Require<ShamanCompanionView>()) {}

void ShamanCompanionPresenter::Setup() {
    MeleeCompanionPresenter::Setup();
    SetUpCollecting();
    _spirit.DamageCollider->OnDamaged().Subscribe([this](const PlayerHitDto& hit) { OnDamaged(hit); }).AddTo(_disposer);
    _model.IsBoosted().Subscribe([this](bool isBoosted) { ShowBoost(isBoosted); }).AddTo(_disposer);
    _chargedEffectModel.IsActive().Subscribe([this](bool isActive) { SetUltimateActive(isActive); }).AddTo(_disposer);
}

void ShamanCompanionPresenter::SetUpCollecting() {
    _spirit.PickUpCollider->OnItemTouched()
        .Subscribe([this](IPickUpItemView* item) { _pickUpItemHandler.PickUpItem(*item, _spirit.PivotTransform()); })
        .AddTo(_disposer);
    // Follows the hero's pickup range, so the spirit's radius changes along with it.
    _playerStats.Get(StatType::PickupRange)
        .Current()
        .Subscribe([this](double range) { _spirit.PickUpCollider->SetPickUpRadius(static_cast<float>(range)); })
        .AddTo(_disposer);
}

void ShamanCompanionPresenter::Activate() {
    // A living spirit keeps its current health when this is called again. A dead or dismissed one
    // goes on to the reset.
    if (IsAlive())
        return;
    _model.Health().Reset();
    MeleeCompanionPresenter::Activate();
}

void ShamanCompanionPresenter::Deactivate() {
    MeleeCompanionPresenter::Deactivate();
    // LateTick returns early once the spirit is inactive and would no longer clear the boost, so
    // it is cleared here.
    _model.SetBoosted(false);
}

Observable<bool> ShamanCompanionPresenter::IsBoosted() const {
    return _model.IsBoosted();
}

void ShamanCompanionPresenter::TeleportToPlayer() {
    PlaceAt(_playerView.Position());
}

void ShamanCompanionPresenter::LateTick() {
    if (!IsActive())
        return;
    MeleeCompanionPresenter::LateTick();
    const float deltaTime = FrameLoop::Current().DeltaTime();
    // Set before the charging below, which therefore goes by this frame's position. A dead spirit
    // loses the boost even inside the circle.
    _model.SetBoosted(IsAlive() && _circle.Contains(_spirit.Position()));
    _spirit.HealthSlider->SetValue(_model.Health().CurrentHealth().Value() / _model.Health().MaxHealth());
    if (_model.IsBoosted().Value())
        _chargedEffectModel.Charge(deltaTime);
    // Any frame alive sets the count back to 0. With a cooldown of 10 seconds and frames of 0.02,
    // revival takes about 500 frames.
    _secondsDead = IsAlive() ? 0 : _secondsDead + deltaTime;
    // With a cooldown of 0 this holds in every frame, which does no harm because Activate returns
    // at once for a living spirit.
    if (_secondsDead >= _model.ReviveCooldown())
        Activate();
}

int ShamanCompanionPresenter::TauntCount() const {
    return _model.TauntCount();
}

const EnemyTriggerView& ShamanCompanionPresenter::Reach() const {
    return *_spirit.ClawEnemyTrigger;
}

Task<> ShamanCompanionPresenter::Attack() {
    return Strike(_model.WeaponId(), SfxClipType::ShamanCompanion);
}

void ShamanCompanionPresenter::ShowBoost(bool isBoosted) {
    _spirit.SetBoosted(isBoosted);
    _spirit.SpiritOrbs->RotationSpeed =
        isBoosted ? _ultimateSettings.RotationSpeedBoosted : _ultimateSettings.RotationSpeedDefault;
}

// Does not look at whether the spirit is alive, so its orbs follow the ultimate even while it is
// dead.
void ShamanCompanionPresenter::SetUltimateActive(bool isActive) {
    // Whichever hero holds the staff, the spirits carry orbs through the ultimate; the shaman's skill makes them hurt
    // more.
    if (!isActive) {
        _spirit.SpiritOrbs->Deactivate();
        return;
    }
    const float multiplier = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::ShamanSpiritOrbs)
                                 .value_or(_ultimateSettings.DamageMultiplier);
    // The damage is worked out when the ultimate starts: a multiplier of 0.5 and a weapon damage
    // of 40 give 20.
    _spirit.SpiritOrbs->Activate({.WeaponId = _model.WeaponId(),
                                  .ProjectileDamage = multiplier * _model.ValueOf(StatType::WeaponDamage),
                                  .Radius = _ultimateSettings.OrbRadius});
}

void ShamanCompanionPresenter::OnDamaged(const PlayerHitDto& hit) {
    // A dead spirit is still active, so hits can still arrive; they must not hurt it or kill it
    // again.
    if (!IsAlive())
        return;
    // A hit without an enemy costs no health, but still flashes.
    if (hit.Enemy) {
        const float damage = hit.Enemy->Model().GetAttackDamage();
        _model.ApplyDamage(damage);
        // Taken from the enemy's full attack, not from the capped hit: an attack of 50 with a
        // share of 0.2 reflects 10, however little the spirit loses.
        if (const float reflected = damage * _model.ReflectDamage(); reflected > 0)
            _spirit.Thorns->ReflectDamage(reflected);
    }
    _spirit.FlashHit();
    if (_model.Health().IsDead().Value()) {
        // From here IsAlive is false, so the next LateTick drops the boost and begins to count
        // towards revival.
        SwitchState(CompanionState::Dead);
        ReleaseTaunts();
    }
}

} // namespace brackwold
