/*
 * Plays one row of the boss event's phase list for the mounted boss. The base class takes the row,
 * keeps its state and calls PlayRow, which first brings the view's markers in line with the row
 * and then awaits the step for that state. The row is over when the step returns, so a step that
 * freezes the position frees it again before it ends.
 */
#include "game/enemies/bosses/charge_swing/boss_dungeon_charge_swing_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/player/i_player_hero.h"

#include <stdexcept>

namespace brackwold {

// The base keeps the phases by reference, so the settings must outlive the presenter. A view of
// another type makes the cast throw std::bad_cast.
BossDungeonChargeSwingEnemyBossPresenter::BossDungeonChargeSwingEnemyBossPresenter(
    const EnemyBossSpawn& boss, const BossDungeonChargeSwingSettings& settings)
    : PhasedBossDungeonPresenter(boss, settings.Phases, settings.BossStats, &settings.BossDropSettings),
      _settings(settings),
      _rider(dynamic_cast<EnemyBossChargeSwingAttackView&>(boss.View)) {
    _rider.SetAnimationIdle();
    _rider.Sheathe();
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::PlayRow(const Row* row) {
    // Taking the row has already ended any weakness, so it is switched on anew here, even when two
    // vulnerable rows follow each other.
    const bool vulnerable = _state == State::Vulnerable;
    if (vulnerable)
        HandleVulnerable(true);
    _rider.SetStunned(vulnerable);
    _rider.SetEnraged(row->Enraged);
    switch (_state) {
    case State::Idle:
        _rider.SetAnimationIdle();
        co_await Hold(_settings.IdleDuration);
        break;
    case State::Summon: co_await SummonStep(); break;
    case State::Charge: co_await ChargeStep(); break;
    case State::Attack: co_await SwooshStep(); break;
    case State::FollowPlayer: co_await FollowStep(); break;
    case State::Vulnerable: co_await VulnerableStep(); break;
    case State::Default:
        _rider.SetAnimationIdle();
        co_await Remain();
        break;
    case State::Die:
        // The view's death runs without being awaited, while Remain holds the row so that no
        // further one begins.
        View().Die().Forget();
        co_await Remain();
        break;
    // An unlisted state throws instead of returning at once and passing for a finished row.
    default: throw std::out_of_range("_state " + std::to_string(static_cast<int>(_state)));
    }
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::Hold(float seconds) {
    View().FreezePosition();
    co_await AwaitSeconds(seconds);
    View().UnfreezePosition();
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::SummonStep() {
    View().FreezePosition();
    _rider.SetAnimationSummon();
    co_await PaceSummons(_settings.AmountOfMinions, _settings.SummonDuration, [this] {
        Summon(_settings.MinionSettings, _settings.MinionDropSettings, _rider.SummonParticleEffectTemplate);
        _audio.PlaySfxRandom(SfxClipType::SkeletonSummon);
    });
    View().UnfreezePosition();
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::ChargeStep() {
    _rider.SetAnimationChargePrepare();
    _audio.PlaySfxRandom(SfxClipType::HorseNeigh);
    // Aims afresh each frame of the wind-up. The target is read once more after the loop, and
    // stays fixed for the gallop.
    for (float left = _settings.ChargeDuration; left > 0; left -= FrameLoop::Current().DeltaTime()) {
        _rider.AimAt(_hero.Position());
        co_await NextFrame();
    }
    const Vec2 target = _hero.Position();
    // Takes away the lane that AimAt showed, so the gallop itself runs unmarked.
    _rider.Sheathe();
    _rider.SetAnimationCharge();
    co_await ChargeTo(target, _settings.ChargeSpeed);
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::SwooshStep() {
    View().FreezePosition();
    // The damage is read once, as the swing starts, and holds for all its hit areas.
    co_await _rider.Swing(_settings.AttackSwooshDuration, _settings.AttackColliderPercentages,
                          Model().GetAttackDamage());
    _rider.SetAnimationIdle();
    View().UnfreezePosition();
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::FollowStep() {
    _rider.SetAnimationCharge();
    // Time alone ends the ride, whether or not he has reached the hero.
    co_await FollowHero(&View(), &_hero, _settings.FollowPlayerDuration);
    _rider.SetAnimationIdle();
}

Task<> BossDungeonChargeSwingEnemyBossPresenter::VulnerableStep() {
    _rider.SetAnimationIdle();
    co_await AwaitSeconds(_settings.VulnerableDuration);
}

} // namespace brackwold
