/*
 * Plays one evolved dart from throw to despawn as a single coroutine: flight, opening, cloud,
 * shrinking.
 */
#include "game/powerups/weapons/poison_darts/poison_darts_evolution_view.h"

#include "base/tasks/waits.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

namespace {

/// Seconds.
constexpr float FlyDuration = 0.5f;
constexpr float OpenDuration = 0.12f;
constexpr float ShrinkDuration = 0.15f;

constexpr int CloudSoundIndex = 1;

} // namespace

Task<> PoisonDartsEvolutionView::AnimateShoot(Vec2 flight) {
    _sprite->SetActive(true);
    _sprite->SetRotation(flight.Angle());
    // The flight takes the same time at any length: 3 units in 0.5 seconds means a speed of 6.
    SetMovementSpeed(flight / FlyDuration);
    co_await AwaitSeconds(FlyDuration);

    SetMovementSpeed({});
    _sprite->SetActive(false);
    _collider->SetActive(true);
    _grpPoison->SetActive(true);
    // Not awaited, so the cloud's duration includes its opening.
    TweenScale(*_grpPoison, 1, OpenDuration).From(0);
    _audioService.PlaySfx(SfxClipType::PoisonDartsShoot, CloudSoundIndex);
    co_await AwaitSeconds(_dto.Duration);

    // Switched off first, so the shrinking cloud no longer hits.
    _collider->SetActive(false);
    co_await TweenScale(*_grpPoison, 0, ShrinkDuration);
    _grpPoison->SetActive(false);
    Despawn();
}

} // namespace brackwold
