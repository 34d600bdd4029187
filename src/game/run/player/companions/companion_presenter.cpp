/*
 * Moves a companion between its states and brings it back beside the hero when it is lost from
 * view. Control enters from two ticks: the physics step lets the subclass act, except during an
 * attack or death, and the late tick runs the timers and the reappearing. Changes of state go
 * through SwitchState, which also starts the matching clip or attack, and RunAttack hands control
 * back by returning to Idle. Setup registers both ticks, so without it an activated companion
 * would only stand there.
 */
#include "game/run/player/companions/companion_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/views/enemy_trigger_view.h"
#include "game/run/player/companions/hero_companion_view.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float SecondsInvisibleThreshold = 0.5f;
// Squared, like DistanceToPlayer(), so 400 is 20 units.
constexpr float MaxDistanceFromPlayerSqr = 400;
constexpr float FollowPlayerDistanceSqr = 80;
constexpr float ArrivalDistanceSqr = 0.1f;

} // namespace

CompanionPresenter::CompanionPresenter(const ICompanionModel& model, const CompanionData& data, SfxClipType spawnSound,
                                       float roamRadius)
    : _companionModel(model),
      _view(InstantiateTemplateForComponent<HeroCompanionView>(_scope, data.Template)),
      _spawnOffset(data.SpawnOffset),
      _spawnSound(spawnSound),
      _roamRadius(roamRadius) {
    _view.SetActive(false);
    _view.TriggerView().SetRadius(data.EnemySenseRadius);
}

void CompanionPresenter::Setup() {
    auto& tickables = _scope.Resolve<Tickables>();
    tickables.AddLate(*this).AddTo(_disposer);
    tickables.AddFixed(*this).AddTo(_disposer);
}

void CompanionPresenter::Activate() {
    // A dead companion still counts as active, so its state is checked too and it can be called
    // back.
    if (_isActive && _state != CompanionState::Dead)
        return;
    Appear();
    Begin();
}

void CompanionPresenter::Deactivate() {
    _isActive = false;
    _view.SetActive(false);
}

void CompanionPresenter::Appear() {
    PlaceAt(_playerView.Position() + SpawnOffset());
    _view.SetActive(true);
    _view.SpawnFx().Play();
}

void CompanionPresenter::Begin() {
    _isActive = true;
    // A full cooldown already on the clock makes the first attack ready at once.
    _secondsSinceLastAttack = _companionModel.AttackCooldown();
    SwitchState(CompanionState::Idle);
}

void CompanionPresenter::PlaceAt(Vec2 position) {
    _view.SetPosition(position);
    // Without this the next late tick could still find it past the threshold and place it again.
    _secondsInvisible = 0;
    _audioService.PlaySfx(_spawnSound);
}

float CompanionPresenter::DistanceToPlayer() const {
    return (_playerView.Position() - _view.Position()).LengthSquared();
}

bool CompanionPresenter::IsAttackReady() const {
    return _secondsSinceLastAttack >= _companionModel.AttackCooldown();
}

CancellationToken CompanionPresenter::WhileOut() const {
    return _view.WhileEnabled().Token();
}

void CompanionPresenter::SwitchState(CompanionState state) {
    _state = state;
    switch (state) {
    case CompanionState::Idle: _view.Idle(); break;
    // A new spot is drawn for each walk back; the fall-through then starts the walk.
    case CompanionState::GoToPlayer: _positionNearPlayer = _random.InsideUnitCircle() * _roamRadius; [[fallthrough]];
    case CompanionState::Hunting: _view.Walk(); break;
    case CompanionState::Attack: RunAttack().Forget(); break;
    case CompanionState::Dead: _view.SetActive(false); break;
    }
}

Task<> CompanionPresenter::RunAttack() {
    // Taken before the attack, so that hiding the view meanwhile cancels this token, and a late
    // finish can't reset the timer and state of a companion that was called out again.
    const CancellationToken token = WhileOut();
    co_await Attack();
    token.ThrowIfCancellationRequested();
    _secondsSinceLastAttack = 0;
    SwitchState(CompanionState::Idle);
}

void CompanionPresenter::LateTick() {
    if (!_isActive || _state == CompanionState::Dead)
        return;
    const float deltaTime = FrameLoop::Current().DeltaTime();
    _secondsSinceLastAttack += deltaTime;
    _secondsInvisible = _view.IsVisible() ? 0 : _secondsInvisible + deltaTime;
    if (_secondsInvisible > SecondsInvisibleThreshold || DistanceToPlayer() > MaxDistanceFromPlayerSqr)
        Appear();
}

void CompanionPresenter::FixedTick() {
    if (_isActive && _state != CompanionState::Attack && _state != CompanionState::Dead)
        Act();
}

void CompanionPresenter::FollowPlayer() {
    if (_state != CompanionState::GoToPlayer) {
        // An idle companion lets the hero get about 8.9 units away: at 8 (64) it stays, at 9 (81)
        // it follows. One that was hunting goes back at any distance.
        if (_state == CompanionState::Hunting || DistanceToPlayer() > FollowPlayerDistanceSqr)
            SwitchState(CompanionState::GoToPlayer);
        return;
    }
    // The offset stays fixed during the walk, but the goal moves with the hero.
    const Vec2 goal = _playerView.Position() + _positionNearPlayer;
    if ((goal - _view.Position()).LengthSquared() < ArrivalDistanceSqr)
        SwitchState(CompanionState::Idle);
    else
        MoveTowards(goal);
}

void CompanionPresenter::MoveTowards(Vec2 point) {
    const float step = _companionModel.MovementSpeed() * FrameLoop::Current().DeltaTime();
    _view.Move((point - _view.Position()).Normalized() * step);
}

} // namespace brackwold
