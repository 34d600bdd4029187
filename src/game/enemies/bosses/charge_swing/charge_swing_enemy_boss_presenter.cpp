/*
 * Plays one fixed round for a mounted boss: idle, charge, swing, summon. Each step is awaited, so
 * the next begins only when it is done. The view's markers carry over between steps: aiming shows
 * the lane, the gallop swaps it for the sword's reach, and the swing clears that at its end.
 */
#include "game/enemies/bosses/charge_swing/charge_swing_enemy_boss_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossChargeSwingAttackView::Animations;

constexpr float StartDelay = 1;

} // namespace

ChargeSwingEnemyBossPresenter::ChargeSwingEnemyBossPresenter(const EnemyBossSpawn& boss,
                                                             const EnemyBossChargeSwingSettings& settings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _rider(dynamic_cast<EnemyBossChargeSwingAttackView&>(boss.View)) {}

Task<> ChargeSwingEnemyBossPresenter::Cycle() {
    Play(Animations::Idle);
    co_await AwaitSeconds(_settings.IdleDuration);
    co_await Charge();
    co_await AttackSwoosh();

    Play(Animations::Summon);
    co_await PaceSummons(_settings.AmountOfMinions, _settings.SummonDuration, [this] {
        Summon(_settings.MinionSettings, _settings.MinionDropSettings, _rider.SummonParticleEffectTemplate);
        _audio.PlaySfxRandom(SfxClipType::SkeletonSummon);
    });
}

Task<> ChargeSwingEnemyBossPresenter::Charge() {
    Play(Animations::ChargePrepare);
    _audio.PlaySfxRandom(SfxClipType::HorseNeigh);
    // The frame time is taken off after the wait, so any positive duration aims at least once, and
    // a duration of zero goes straight to the gallop.
    for (float left = _settings.ChargeDuration; left > 0; left -= FrameLoop::Current().DeltaTime()) {
        _rider.AimAt(_hero.Position());
        co_await NextFrame();
    }
    Play(Animations::ChargeRunning);
    _rider.WarnOfSwing();
    co_await ChargeTo(_hero.Position());
}

Task<> ChargeSwingEnemyBossPresenter::AttackSwoosh() {
    // Hands on the view's own task. Swing takes the shares by value, so it works on its own copy
    // while it runs.
    return _rider.Swing(_settings.AttackSwooshDuration, _settings.AttackColliderPercentages, Model().GetAttackDamage());
}

} // namespace brackwold
