/*
 * Drives a companion that fights in bouts around the player. A bout first walks back if the
 * companion has strayed, then lands blows, each of which sends the staff's shot out through one
 * reused shock wave. Deactivation ends the fight through the base class and leaves a detached task
 * to shrink the view and hide it.
 */
#include "game/run/player/companions/warlock/warlock_infernal_companion_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/areas/shock_wave_view.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/powerups/weapons/demon_staff/demon_staff_settings.h"
#include "game/run/player/companions/hero_companion_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr int BlowsInARow = 5;
constexpr float FollowPlayerDistanceSqr = 125;
constexpr float RoamRadius = 5;
constexpr float DisappearSeconds = 0.5f;

} // namespace

WarlockInfernalCompanionPresenter::WarlockInfernalCompanionPresenter(const WarlockCompanionModel& model,
                                                                     float damageMultiplier)
    : WarlockCompanionPresenter(model, SfxClipType::InfernalSpawn),
      _shockWave(InstantiateTemplateForComponent<ShockWaveView>(_scope, "run/companions/infernal_wave")),
      _damageMultiplier(damageMultiplier) {}

void WarlockInfernalCompanionPresenter::Deactivate() {
    // Despawn switches the view on, so without this check a companion that is not out would appear
    // just to vanish.
    if (!IsSummoned())
        return;
    WarlockCompanionPresenter::Deactivate();
    // Not awaited: Deactivate returns while the shrinking still runs.
    Despawn().Forget();
}

Task<> WarlockInfernalCompanionPresenter::Despawn() {
    View().SetActive(true);
    View().SpawnFx().Play();
    // Taken before the first wait, so the check at the end covers the whole despawn.
    const CancellationToken token = WhileOut();
    co_await GrowTo(0, DisappearSeconds, Ease::OutQuint);
    co_await AwaitUntil([this] { return !View().SpawnFx().IsAlive(); }, token);
    // On cancellation this throws, which skips the line that hides the view.
    token.ThrowIfCancellationRequested();
    View().SetActive(false);
}

bool WarlockInfernalCompanionPresenter::HasStrayed() const {
    return DistanceToPlayer() > FollowPlayerDistanceSqr;
}

Task<> WarlockInfernalCompanionPresenter::Attack() {
    if (HasStrayed())
        co_await GoToPositionNearPlayer();
    // All three conditions are tested again before each blow. With enemies in reach and the player
    // near, blows 0 to 4 land and the bout ends; if the last enemy falls to the second blow, it
    // ends after two.
    for (int blow = 0; blow < BlowsInARow && View().TriggerView().FirstAlive() && !HasStrayed(); ++blow) {
        co_await View().Hit(1);
        Pound();
    }
}

Task<> WarlockInfernalCompanionPresenter::GoToPositionNearPlayer() {
    View().Walk();
    // Chosen once, at most 5 units from where the player stands now; the goal does not follow a
    // player who moves on.
    const Vec2 goal = _playerView.Position() + _random.InsideUnitCircle() * RoamRadius;
    const CancellationToken token = WhileOut();
    co_await NextPhysicsStep(token);
    // Stops within one frame's step of the goal instead of waiting for an exact hit. At speed 3
    // and a frame of 0.02 s, that is 0.06 units.
    while (Distance(View().Position(), goal) > _model.MovementSpeed() * FrameLoop::Current().DeltaTime()) {
        MoveTowards(goal);
        co_await NextPhysicsStep(token);
    }
}

void WarlockInfernalCompanionPresenter::Pound() {
    ShootDto shot = _model.Staff().CreateShotDto();
    shot.ProjectileDamage *= _damageMultiplier;
    shot.StatusEffects.Add(ForShotDuration(_settings.InfernalCurseEffect, shot.Duration));
    shot.StatusEffects.Add(ForShotDuration(_settings.InfernalSlowEffect, shot.Duration));
    _audioService.PlaySfxRandom(SfxClipType::InfernalAttack);
    // The same view serves each blow, so its place and shot must be set before it emits.
    _shockWave.SetPosition(View().AttackOrigin().Position());
    _shockWave.SetShootDto(shot, true);
    _shockWave.EmitShockWave();
}

} // namespace brackwold
