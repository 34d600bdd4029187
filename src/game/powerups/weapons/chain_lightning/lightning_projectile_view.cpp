/*
 * Draws a strike between two moving nodes and deals its damage once. Travel pushes the head
 * forward to the target, hits, and leaves the tail to follow in a task of its own, so that the
 * caller can start the next jump at once. Flash shows the full length from the start. Both end by
 * despawning the strike, and both keep drawing to the last known points when an end is gone.
 */
#include "game/powerups/weapons/chain_lightning/lightning_projectile_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/lightning_bolt.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

namespace {

constexpr float FlashSeconds = 0.25f;

} // namespace

void LightningProjectileView::Connect(Handle<Node> origin, Handle<EnemyView> target) {
    _origin = origin;
    _target = target;
    // These points stand in until Show finds the ends in the field.
    _initialPoint = Position();
    _finalPoint = target->Position();
}

Task<bool> LightningProjectileView::Travel(Handle<Node> origin, Handle<EnemyView> target, float travelSeconds) {
    Connect(origin, target);
    for (float elapsed = 0; elapsed < travelSeconds;) {
        Show(0, elapsed / travelSeconds);
        co_await NextFrame();
        elapsed += DeltaTime();
        // The time is capped at the travel time, so a long last frame costs nothing: with 0.5
        // seconds for both travel and duration, an elapsed 0.52 still hits.
        if (!IsLivingEnemy(_target) || std::min(elapsed, travelSeconds) > _dto.Duration) {
            Despawn();
            co_return false;
        }
    }
    Hit();
    Retract(travelSeconds, _dto.Duration - travelSeconds).Forget();
    co_return true;
}

Task<> LightningProjectileView::Retract(float seconds, float secondsLeft) {
    float elapsed = 0;
    // The tail is drawn at least once, even with no time left.
    do {
        Show(elapsed / seconds, 1);
        co_await NextFrame();
        elapsed += DeltaTime();
    } while (elapsed < std::min(seconds, secondsLeft) && IsLivingEnemy(_target));
    Despawn();
}

Task<> LightningProjectileView::Flash(Handle<Node> origin, Handle<EnemyView> target) {
    Connect(origin, target);
    Show(0, 1);
    co_await NextFrame();
    // The target may have died during the frame of waiting. The flash then plays on without a hit.
    if (IsLivingEnemy(_target))
        Hit();
    for (float elapsed = 0; elapsed < FlashSeconds; elapsed += DeltaTime()) {
        Show(0, 1);
        co_await NextFrame();
    }
    Despawn();
}

void LightningProjectileView::Hit() {
    _laserHit->Play();
    _target->ApplyDamage(_dto);
}

void LightningProjectileView::Show(float tail, float head) {
    if (_origin && _origin->IsActive())
        _initialPoint = _origin->Position();
    if (IsLivingEnemy(_target))
        _finalPoint = _target->Position();
    const Vec2 way = _finalPoint - _initialPoint;
    _bolt->SetEnds(_initialPoint + way * tail, _initialPoint + way * head);
    _laserHit->SetPosition(_finalPoint);
}

} // namespace brackwold
