/*
 * Plays the revive effect and its sound, waits for _pushbackDelay, then runs the wave, which can
 * also be played by itself; the task ends with the wave.
 */
#include "game/run/player/views/player_revive_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

namespace {

constexpr int PushbackSound = 1;
constexpr float WaveStartScale = 0.2f;

} // namespace

Task<> PlayerReviveView::Play() {
    _reviveFx->Play();
    _audioService.PlaySfx(SfxClipType::Revive);
    co_await AwaitSeconds(_pushbackDelay);
    co_await PlayPushback();
}

Task<> PlayerReviveView::PlayPushback() {
    _wave->SetLocalPosition({});
    _wave->SetLocalScale(WaveStartScale);
    TweenScale(*_wave, 1, _pushbackDuration).SetEase(Ease::OutCubic);
    // The collider is on while the wave grows, 0.3 seconds by default. The tween isn't awaited, so
    // the wait below has to have the same length.
    _collider->SetActive(true);
    _audioService.PlaySfx(SfxClipType::Revive, PushbackSound);
    co_await AwaitSeconds(_pushbackDuration);
    _collider->SetActive(false);
}

} // namespace brackwold
