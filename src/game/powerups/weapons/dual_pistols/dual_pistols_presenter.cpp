/*
 * Splits a shot between two pistols that fire in overlapping sequences, and hands the aiming to
 * DualPistolsAim. Tick keeps the aim up to date between bullets, and each bullet asks for its
 * direction as it leaves. The charged effect silences the weapon: new shots are dropped, turns of
 * a running volley release nothing, and the end of the effect asks the model for a new shot.
 */
#include "game/powerups/weapons/dual_pistols/dual_pistols_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/dual_pistols/dual_pistols_aim.h"
#include "game/powerups/weapons/dual_pistols/dual_pistols_projectile_view.h"
#include "game/powerups/weapons/dual_pistols/gunslinger_settings.h"
#include "game/powerups/weapons/dual_pistols/pistol_bullets.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_weapon_references.h"

namespace brackwold {

void DualPistolsPresenter::Initialize() {
    WeaponPresenter::Initialize();
    const auto resume = [this](bool isSilenced) {
        // The exchange must come first in the condition, so that the state is stored whatever the
        // other checks say. Just a change from silenced to not silenced shoots; an initial false
        // does nothing.
        if (std::exchange(_wasSilenced, isSilenced) && !isSilenced && !MustWithdraw())
            _model.Shoot();
    };
    _chargedEffectModel.IsActive().Subscribe(resume).AddTo(_disposer);
}

void DualPistolsPresenter::Tick() {
    if (!MustWithdraw() && !IsSilenced())
        _aim->Advance(FrameLoop::Current().DeltaTime());
}

void DualPistolsPresenter::Shoot(const ShootDto& shot) {
    if (!IsSilenced())
        Volley(shot).Forget();
}

Task<> DualPistolsPresenter::Volley(ShootDto shot) {
    _playerHeroView.HumanoidAnimation().SetOverrideAim(BoneMode::Override);
    // Must precede the interval, since it may raise the speed that divides the delay.
    const bool isFast = TryToSpeedUp(shot);
    const int rightShots = shot.ProjectileAmount / 2;
    const float interval = _settings.DelayBetweenShots / shot.Speed;

    // The left pistol takes the odd bullet: 5 bullets make 3 left and 2 right. With an interval of
    // 0.2, the right one starts 0.1 later, which makes the two alternate. The left task is not
    // awaited, or the right pistol would wait for it to finish.
    EmptyPistol(Side::Left, shot.ProjectileAmount - rightShots, interval, shot, isFast).Forget();
    co_await AwaitSeconds(interval / 2);
    co_await EmptyPistol(Side::Right, rightShots, interval, shot, isFast);
    _model.StartCooldown();
}

Task<> DualPistolsPresenter::EmptyPistol(Side side, int shots, float interval, ShootDto shot, bool isFast) {
    // Captures by value, because the turns go on after this function has returned its task.
    return PacedTurns(shots, interval, [this, side, shot, isFast](int) {
        // Checked at each turn, as the effect may begin in the middle of a volley.
        if (IsSilenced())
            return VolleyTurn::OutOfTargets;
        _playerHeroView.Attack(side);
        Release(_bullets, _playerHeroView.ShotPosition(side), shot)
            .Shoot(_aim->TakeAim(side), isFast, shot.WeaponId == WeaponId::EvolutionDualPistols);
        PlayShootSound();
        return VolleyTurn::Released;
    });
}

// Changes the volley's own copy of the shot. Without the skill there is no factor, and chance is
// not rolled at all. A factor of 1.5 turns speed 10 into 15, and shortens the interval between
// bullets to two thirds as well.
bool DualPistolsPresenter::TryToSpeedUp(ShootDto& shot) {
    const std::optional<float> factor = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::GunslingerLvl40);
    if (!factor || !_random.Proc(_settings.FastBulletsChance))
        return false;
    shot.Speed *= *factor;
    shot.Duration *= _settings.FastBulletsDurationMultiplier;
    Announce(ScriptLocalization::gunslinger_lvl_40_name());
    return true;
}

bool DualPistolsPresenter::IsSilenced() const {
    return _chargedEffectModel.IsActive().Value();
}

void InstallDualPistols(Container& container) {
    BindWeaponSettings<GunslingerSettings>(container, WeaponId::DualPistols);
    BindViewPool<DualPistolsProjectileView>(container, "powerups/weapons/dual_pistols/pistol_bullet", 0, false);
    container.BindInterfacesAsSingleTo<PistolBullets, IPistolBullets>();
    BindHeroWeaponView<DualPistolsAim>(container, "powerups/weapons/dual_pistols/pistol_ranges", HeroMount::Pivot);
    // One presenter class serves both forms, told apart by the id; they share the settings and the
    // bullet pool.
    container.BindInterfacesAsSingleTo<DualPistolsPresenter>(WeaponId::DualPistols);
    container.BindInterfacesAsSingleTo<DualPistolsPresenter>(WeaponId::EvolutionDualPistols);
}

} // namespace brackwold
