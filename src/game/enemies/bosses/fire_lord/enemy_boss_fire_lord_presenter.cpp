/*
 * Runs a boss that stays in place and idles, cracks the ground and summons in turn. Cycle sets the
 * order, while OnPhysicsStep turns him to the hero beside it; _isSummoning is how Cycle tells it
 * to hold still. The cracks run as tasks of their own, and Cycle does not wait for them to close.
 */
#include "game/enemies/bosses/fire_lord/enemy_boss_fire_lord_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/fire_lord/enemy_boss_fire_lord_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"

namespace brackwold {

namespace {

using Animations = EnemyBossFireLordView::Animations;

constexpr float StartDelay = 1;

} // namespace

EnemyBossFireLordPresenter::EnemyBossFireLordPresenter(const EnemyBossSpawn& boss,
                                                       const EnemyBossFireLordSettings& settings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _lord(dynamic_cast<EnemyBossFireLordView&>(boss.View)) {
    _lord.FreezePosition();
}

Task<> EnemyBossFireLordPresenter::Cycle() {
    Play(Animations::Idle);
    // AwaitSeconds rather than Pause, which would also wait for a freeze or stun to end.
    co_await AwaitSeconds(_settings.IdleDuration);
    co_await Attack();

    Play(Animations::Spawn);
    _isSummoning = true;
    co_await PaceSummons(_settings.AmountOfImps, _settings.SummonDuration, [this] { SummonMinion(); });
    _isSummoning = false;
}

void EnemyBossFireLordPresenter::OnPhysicsStep(float seconds) {
    if (!_isSummoning)
        TurnToHero(seconds * _settings.RotationSpeed);
}

Task<> EnemyBossFireLordPresenter::Attack() {
    Play(Animations::Attack);
    co_await AwaitSeconds(_settings.CrackDelay);
    const float first = _random.Angle();
    for (int crack = 0; crack < _settings.CracksCount; ++crack) {
        // Spreads the cracks evenly from the random first angle: 5 of them turn by 0, 72, 144, 216
        // and 288 degrees.
        const float turn = 360 * static_cast<float>(crack) / static_cast<float>(_settings.CracksCount);
        _lord.SpawnCrack(_settings.CrackStayDuration, first + turn);
    }
    _audio.PlaySfx(SfxClipType::FireLordCrack);
    // The delay has already passed, so a duration of 3 with a delay of 1 leaves 2 seconds.
    co_await AwaitSeconds(_settings.CrackDuration - _settings.CrackDelay);
}

void EnemyBossFireLordPresenter::SummonMinion() {
    // Counted anew for each minion: with 1 golem listed and 2 wanted this one is a golem, with 2
    // listed it is an imp.
    const auto golems = std::ranges::count(_spawner.SpawnedEnemies(), EnemyId::Normal(_settings.GolemSettings.Type),
                                           [](const SpawnedEnemy& enemy) { return enemy.Model->EnemyId(); });
    const bool isGolem = golems < _settings.AmountOfGolems;
    Summon(isGolem ? _settings.GolemSettings : _settings.ImpSettings, _settings.MinionDropSettings,
           _lord.SummonParticleEffectPrefab);
    _audio.PlaySfxRandom(isGolem ? SfxClipType::FireLordSummonBig : SfxClipType::FireLordSummonSmall);
}

} // namespace brackwold
