/*
 * Carries out one companion's ranged attack. An attack turns to the strongest enemy, waits for the
 * hit animation, takes a shot from the staff model, adds the status effects whose core skills are
 * unlocked, and releases it from a pool of bolts created in the constructor.
 */
#include "game/run/player/companions/warlock/warlock_imp_companion_presenter.h"

#include "game/app/audio/i_audio_service.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/demon_staff/demon_bolt_views.h"
#include "game/powerups/weapons/demon_staff/demon_staff_settings.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"
#include "game/run/player/companions/hero_companion_view.h"

namespace brackwold {

namespace {

constexpr float TurnSeconds = 0.25f;

} // namespace

WarlockImpCompanionPresenter::WarlockImpCompanionPresenter(const WarlockCompanionModel& model)
    : WarlockCompanionPresenter(model, SfxClipType::ImpSpawn),
      _bolts(InstantiateViewPool<WarlockImpCompanionProjectileView>(_scope, "powerups/weapons/demon_staff/imp_bolt", 0,
                                                                    false)) {}

Task<> WarlockImpCompanionPresenter::Attack() {
    co_await FaceStrongestEnemy(TurnSeconds);
    co_await View().Hit(1);
    // Made after both waits, so the bolt carries what the staff gives at release, not when the
    // turn began.
    ShootDto shot = _model.Staff().CreateShotDto();
    shot.Speed *= _settings.ImpProjectileSpeedMultiplier;
    if (const auto multiplier = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::WarlockDemonicCurse)) {
        // A local copy, so the multiplier written next does not reach the shared settings.
        StatusEffectDto curse = ForShotDuration(_settings.ImpCurseEffect, shot.Duration);
        curse.Multiplier = *multiplier;
        shot.StatusEffects.Add(curse);
    }
    // Independent of the curse above: one bolt can carry both effects, either or neither.
    if (const auto slowFactor = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::WarlockEntrappingHex))
        shot.StatusEffects.Add(StatusEffectDto::Slow(_settings.EntrappingDuration, *slowFactor));
    WeaponPresenter::Release(_bolts, View().AttackOrigin().Position(), shot)
        .SetMovementSpeed(View().Direction() * shot.Speed);
    _audioService.PlaySfxRandom(SfxClipType::ImpAttack);
}

} // namespace brackwold
