/*
 * Gives the frost wizard its weapon's numbers and casts a fan of ice shards with them. An attack
 * turns it first, waits out the charge, and then releases pooled shards around the direction it
 * faces by then.
 */
#include "game/run/player/companions/frost_wizard/frost_wizard_companion_presenter.h"

#include "game/app/audio/i_audio_service.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"
#include "game/run/player/companions/hero_companion_view.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

namespace {

constexpr float TurnSeconds = 0.5f;
constexpr float FanDegrees = 90;

} // namespace

FrostWizardCompanionModel::FrostWizardCompanionModel(IWeaponModel& weapon) : _weapon(weapon), _stats(weapon.Stats()) {
    // Goes into this model's own dictionary, not the weapon's. The entries are pointers, so a stat
    // that changes later is read at its new value.
    _stats.Add(StatType::CharacterMovementSpeed, &_playerStats.Get(StatType::CharacterMovementSpeed));
}

FrostWizardCompanionPresenter::FrostWizardCompanionPresenter(const FrostWizardCompanionModel& model,
                                                             const FrostWizardCompanionData& data)
    : RangedCompanionPresenter(model, data, SfxClipType::IceGauntlet),
      _data(data),
      _weaponModel(model.Weapon()),
      _shards(InstantiateViewPool<PooledProjectileView>(_scope, "run/companions/frost_shard", 0, false)) {}

Task<> FrostWizardCompanionPresenter::Attack() {
    co_await FaceStrongestEnemy(TurnSeconds);
    co_await View().Hit(_data.HitAnimationSpeedup);
    // Built after the waits, so the shot has the weapon's numbers at the moment of release.
    const ShootDto shot = _weaponModel.CreateShotDto();
    for (int index = 0; index < shot.ProjectileAmount; ++index) {
        // The casts keep the fraction of the division. Four shards leave at -45, -22.5, 0 and 22.5
        // degrees from the facing.
        const float angle = FanDegrees * (static_cast<float>(index) / static_cast<float>(shot.ProjectileAmount) - 0.5f);
        WeaponPresenter::Release(_shards, View().AttackOrigin().Position(), shot)
            .SetMovementSpeed(View().Direction().Rotated(angle) * shot.Speed);
        _audioService.PlaySfx(SfxClipType::IceElementalAttack);
    }
}

} // namespace brackwold
